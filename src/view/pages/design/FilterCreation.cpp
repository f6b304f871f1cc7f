#include "FilterCreation.h"

#include "audio/AudioManager.h"
#include "core/Features.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "dsp/TonvaleDspManager.h"
#include "dsp/design/DesignState.h"

namespace
{
constexpr unsigned sweetSpot = 0;
constexpr unsigned directExportSlot = 0;
constexpr int directExportOffset = 0;

void stampCreationTime(kavri::KavriDocument& document)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::ScopedLock locked(document.lock);
    document.modified = true;
    document.filterCreationDate = now.formatted("%d-%m-%Y");
    document.filterCreationTime = now.formatted("%H:%M:%S");
}

std::optional<juce::String> findMissingMeasurements(const kavri::KavriDocument& document)
{
    const auto positions = document.getMeasurementIds();
    if (std::ssize(positions) < settings::minNumberOfMeasurements.get())
        return "The required number of measurements must have been completed in order to begin optimization! Press "
               "OK to continue.";
    if (!std::ranges::binary_search(positions, sweetSpot))
        return "The first measurement (in the sweet spot / exact center of listening area) must have been completed in "
               "order to begin optimization! Press OK to continue.";
    return std::nullopt;
}

void warn(const juce::String& title, const juce::String& text)
{
    Prompts::get().showMessage(Prompts::Icon::WarningIcon, title, text);
}
} // namespace

void FilterCreation::createFilters()
{
    const auto document = kavri::currentDocument();
    stampCreationTime(*document);

    if (channelsWithStaleFilters(*document).empty())
    {
        if (auto job = prepareExport())
            DspJobManager::getInstance()->addJob(std::move(job));
    }
    else if (const auto missing = findMissingMeasurements(*document))
        warn("Optimization aborted", *missing);
    else
        TonvaleDspManager::getInstance()->startFilterDesign(prepareExport());
}

std::unique_ptr<DspJobBase> FilterCreation::prepareExport()
{
    const auto device = AudioManager::getInstance()->getCurrentDevice();
    if (!features::directExport.get() || !device.hasDevice())
        return nullptr;

    return std::make_unique<FilterExportJob>(*this, kavri::currentDocument()->getDocumentTitle(), directExportSlot,
                                             directExportOffset, device, true);
}

void FilterCreation::handleTypedMessage(const FilterExportMessage& message)
{
    if (message.text.isNotEmpty())
    {
        const auto text = "Device load error: " + message.text;
        KAVRI_LOG(error, text);
        warn(juce::translate("EP_ExportFailedTitle"), text);
    }
    else if (message.result != tonvale_io::Result_kOk)
    {
        const auto reason = juce::translate(resultToString(message.result));
        KAVRI_LOG(error, "Export failed: " << reason);
        warn(juce::translate("EP_ExportFailedTitle"), reason);
    }
    else
        showTranslatedInfoBox("EP_ExportSucceeded");
}
