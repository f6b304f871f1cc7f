#pragma once

#include "PageContent.h"
#include "PageKind.h"

#include <boost/signals2/connection.hpp>

/** One step of the workflow. It is no component itself: the workflow manager shows its frame. Message thread only.

    A page builds its panel in initContent, when it is first shown with room to do so:
    `panel = frame.setContent(std::make_unique<Panel>())`. Every other operation may be called before that.
*/
class WorkPage
{
public:
    WorkPage(PageKind pageKind, juce::String pageTitle, ImageId stepIcon);
    virtual ~WorkPage() = default;

    /** Gives the frame its size, and builds the content the first time that size is not empty. */
    void layOut(int width, int height);

    virtual void pageShown() {}
    virtual void pageHidden() {}
    /** The page is showing, and a project has been loaded. */
    virtual void refresh() {}
    /** How the workflow's reset and unlock reach the Next button. */
    virtual void setNextEnabled(bool enabled) { frame.nextButton.setEnabled(enabled); }
    /** Called on every page when the job pool turns busy, and when it turns idle. */
    virtual void setPageEnabled(bool /*jobsRunning*/) {}

    const PageKind kind;
    /** The step's label, and the key of its help document. */
    const juce::String title;
    const juce::Image icon;
    PageContent frame;

protected:
    virtual void initContent() = 0;
    /** Called after the frame has laid itself and its content out. */
    virtual void resizeContent() {}

private:
    bool contentBuilt = false;
    boost::signals2::scoped_connection busyConnection, idleConnection;
};

using PageFactory = std::function<std::unique_ptr<WorkPage>()>;

template <typename Page>
PageFactory factoryOf()
{
    return [] { return std::make_unique<Page>(); };
}
