/*
 * Builds a page's content on its first real layout and passes the job pool's busy and idle signals
 * on to the page.
 */
#include "WorkPage.h"

#include "core/ResourceManager.h"
#include "dsp/DspJobManager.h"

WorkPage::WorkPage(PageKind pageKind, juce::String pageTitle, ImageId stepIcon)
    : kind(pageKind), title(std::move(pageTitle)), icon(getImage(stepIcon))
{
    frame.setTitle(title);

    auto& pool = *DspJobManager::getInstance();
    busyConnection = pool.busySignal.connect([this] { setPageEnabled(true); });
    idleConnection = pool.idleSignal.connect([this] { setPageEnabled(false); });
}

void WorkPage::layOut(int width, int height)
{
    // Returns before contentBuilt is set, so the content is still built once there is room.
    if (width == 0 || height == 0)
        return;

    frame.setBounds(0, 0, width, height);
    if (!std::exchange(contentBuilt, true))
        initContent();
    resizeContent();
}
