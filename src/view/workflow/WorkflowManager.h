#pragma once

#include "ProgressWindow.h"
#include "WorkPage.h"
#include "core/Singleton.h"

#include <boost/signals2/signal.hpp>

/** Owns the pages, shows one at a time, and decides which of them the user can reach. Message thread only.

    Steps open as their data arrive (unlockUpTo) and close only in resetPages. While the job pool is busy, all
    navigation is locked. Until a window is attached there are no pages, and every operation does nothing.
*/
class WorkflowManager final : public Kavri::Singleton<WorkflowManager>
{
public:
    /** Call it before addPage. The three must stay until the manager has been deleted. */
    void attach(ProgressWindow& bar, juce::Component& pageHost, juce::MessageListener& helpPane);
    void addPage(std::unique_ptr<WorkPage> page);

    int getNumPages() const { return static_cast<int>(pages.size()); }
    WorkPage& getPage(int index) const { return *pages.at(static_cast<std::size_t>(index)); }
    /** Nothing when this edition has no such page. */
    std::optional<int> findPage(PageKind kind) const;
    /** -1 until the first page is shown. */
    int getCurrentPage() const { return currentPage; }

    /** Shows a page, locked or not. An index without a page is ignored. */
    void goToPage(int index);
    void onContentResized(int width, int height);

    /** Opens the steps up to this one, with the Next button of each. Returns its index, or the number of pages when
        there is no such page.
    */
    int unlockUpTo(PageKind kind);
    int showGraphPage() { return unlockUpTo(PageKind::filterDesign); }
    /** Whether the user can go to this step once no job runs. */
    bool isOpen(PageKind kind) const;
    /** Closes all steps but the first two, and disables every Next button. */
    void resetPages();
    /** A hidden step keeps its empty row in the step bar. */
    void setStepHidden(PageKind kind, bool hidden);

    void setNavigationEnabled(bool enabled);
    /** Gives "Exit" to the last page that the playback device has a use for. Showing a page does so too. */
    void updateExitStep();

    static juce::String helpDocumentName(const WorkPage& page);

    boost::signals2::signal<void(int index)> currentStepChanged;
    boost::signals2::signal<void(int count)> stepCountChanged;
    /** The user has pressed "Exit". */
    boost::signals2::signal<void()> exitRequested;

private:
    friend class Kavri::Singleton<WorkflowManager>;
    WorkflowManager();

    int findExitStep() const;
    void swapPages(int from, int to);

    ProgressWindow* stepBar = nullptr;
    juce::Component* contentWindow = nullptr;
    juce::MessageListener* helpWindow = nullptr;

    std::vector<std::unique_ptr<WorkPage>> pages;
    int currentPage = -1;
    boost::signals2::scoped_connection busyConnection, idleConnection;
};
