#include "MeasurementsPage.h"

#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/SettingKeys.h"
#include "model/KavriFileManager.h"
#include "view/components/MeasurementAdvancedParamsComponent.h"

MeasurementsPage::MeasurementsPage() : WorkPage(PageKind::measurements, "Measurements", ImageId::measurementTape) {}

void MeasurementsPage::initContent()
{
    if (settings::showAdvancedSettings.get())
        frame.setAdvancedPanel(std::make_unique<MeasurementAdvancedParamsComponent>());
}

void MeasurementsPage::pageShown()
{
    const auto document = kavri::currentDocument();
    openAudioDevices(*document, CaptureManager::getInstance()->getDeviceIndex(), document->recChannel);
}
