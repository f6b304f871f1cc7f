#include "ExportPage.h"

#include "audio/AudioManager.h"

ExportPage::ExportPage() : WorkPage(PageKind::filterExport, "Export", ImageId::exportIcon) {}

void ExportPage::initContent() {}

void ExportPage::pageShown()
{
    AudioManager::getInstance()->stopAudioStream();
}
