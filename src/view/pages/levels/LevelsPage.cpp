/*
 * Creates the levels panel, silences its test signals when the page is hidden, and refreshes its
 * channel map when the page is next shown.
 */
#include "LevelsPage.h"

#include "LevelsPageComponent.h"

LevelsPage::LevelsPage() : WorkPage(PageKind::levels, "Output & Levels", ImageId::volumeIcon) {}

void LevelsPage::initContent()
{
    panel = frame.setContent(std::make_unique<LevelsPageComponent>());
}

void LevelsPage::pageShown()
{
    if (std::exchange(panelIsStale, false))
        panel->refreshChannelMap(false);
}

void LevelsPage::pageHidden()
{
    panelIsStale = panel != nullptr;
    if (panel != nullptr)
        panel->stopTestSignals();
}
