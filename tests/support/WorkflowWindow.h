#pragma once

#include "Mouse.h"
#include "ScopedConfiguration.h"
#include "Widgets.h"
#include "core/Language.h"
#include "dsp/DspJobManager.h"
#include "view/look/KavriLookAndFeel.h"
#include "view/windows/MainComponent.h"
#include "view/workflow/WorkflowManager.h"

// For the tests that link the view.
namespace test
{
/** The application's look and its texts for a scope. */
struct ScopedLook
{
    ScopedLook()
    {
        installLanguageTable();
        juce::LookAndFeel::setDefaultLookAndFeel(&look);
    }
    ~ScopedLook() { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    KavriLookAndFeel look;
};

/** A step without a panel, to stand beside the page that a test is about. */
inline PageFactory emptyPage(PageKind kind, const juce::String& title = "Step")
{
    struct EmptyPage final : WorkPage
    {
        using WorkPage::WorkPage;
        void initContent() override {}
    };
    return [=] { return std::make_unique<EmptyPage>(kind, title, ImageId::graph); };
}

/** The main component on the screen, showing the first of these pages.
    The help pane is closed, and a page has the room that it has beside the open pane in the smallest main window.
*/
class WorkflowWindow : private ScopedLook, private ScopedSetting, public juce::Component
{
public:
    explicit WorkflowWindow(const std::vector<PageFactory>& pages)
        : ScopedSetting(settings::showHelp, false), content(*this, pages)
    {
        addAndMakeVisible(content);
        showOnScreen(*this, 993, 720);
    }

    /** As at shut-down: no job outlives the components that it reports to. */
    ~WorkflowWindow() override { DspJobManager::getInstance(true); }

    /** Shows a page without unlocking it. */
    static void goTo(PageKind kind)
    {
        auto& workflow = *WorkflowManager::getInstance();
        workflow.goToPage(workflow.findPage(kind).value());
    }

    ProgressWindow& stepBar() { return widget<ProgressWindow>(*this); }
    juce::Button& button(const juce::String& text) { return widget<juce::Button>(*this, text); }

    void clickStep(int index) { click({stepBar(), {100, StepList::rowTop(index) + StepList::rowHeight / 2}}); }

    /** Whether the user can open this step from the step bar, once no job runs. */
    bool isOpen(PageKind kind)
    {
        return stepBar().isStepSelectable(WorkflowManager::getInstance()->findPage(kind).value());
    }

    void resized() override { content.setBounds(getLocalBounds()); }

private:
    MainComponent content;
};
} // namespace test
