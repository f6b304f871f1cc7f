/*
 * Hands the export panel the current playback device while the page is on screen, and an empty
 * entry while it is hidden, with showing, hiding and refreshed project data all going through
 * refresh().
 */
#include "ExportPage.h"

#include "ExportPageComponent.h"

#include "audio/AudioManager.h"
#include "model/hub/DataProxy.h"

ExportPage::ExportPage() : WorkPage(PageKind::filterExport, "Export", ImageId::exportIcon) {}

void ExportPage::initContent()
{
    panel = frame.setContent(std::make_unique<ExportPageComponent>());
    projectConnection = DataProxy::getInstance()->dataRefreshed.connect([this] { refresh(); });
    refresh();
}

void ExportPage::pageShown()
{
    AudioManager::getInstance()->stopAudioStream();
    showing = true;
    refresh();
}

/** The panel lets go of the device, whose connection would otherwise outlive a rescan. */
void ExportPage::pageHidden()
{
    showing = false;
    refresh();
}

void ExportPage::refresh()
{
    // Until initContent() has made the panel, a refresh does nothing.
    if (panel != nullptr)
        panel->setDevice(showing ? AudioManager::getInstance()->getCurrentDevice() : DeviceEntry());
}
