/*
 * Starts the design of stale filters and, where direct export is available, the export to the
 * current device. The export job is either handed to the design or queued alone, and its outcome
 * comes back as a message that is turned into a box for the user.
 */
#include "FilterCreation.h"

#include "audio/AudioManager.h"
#include "core/Features.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "core/Text.h"
#include "dsp/TonvaleDspManager.h"
#include "dsp/design/DesignState.h"

namespace
{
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

void warn(const juce::String& title, const juce::String& text)
{
    Prompts::get().showMessage(Prompts::Icon::WarningIcon, title, text);
}
} // namespace

void FilterCreation::createFilters()
{
    const auto document = kavri::currentDocument();
    // The stamp marks the project as modified even if no filter turns out to be stale.
    stampCreationTime(*document);

    // The design is started with the export job, which may be null. With no stale filters there is
    // nothing to design, and the existing ones are exported if that is possible.
    if (!channelsWithStaleFilters(*document).empty())
        TonvaleDspManager::getInstance()->startFilterDesign(prepareExport());
    else if (auto job = prepareExport())
        DspJobManager::getInstance()->addJob(std::move(job));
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
    // The design that failed has said why.
    if (!message.ran)
        return;

    // A text from the device takes precedence over the result code, which is consulted when there
    // is no text.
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
