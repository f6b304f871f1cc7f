/*
 * Runs the exports and deletions that the user starts on the matrix. Each begins with its checks,
 * then disables the controls and hands a job over, and returns at once. The job's message later
 * comes to the matching handler, which enables the controls, reports a failure and reads the
 * device again where that is reasonable. In between, refuseWhileBusy turns new requests away.
 */
#include "ExportMatrixListBox.h"

#include "core/Features.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "core/Text.h"
#include "dsp/TonvaleDspManager.h"
#include "dsp/design/DesignState.h"
#include "dsp/design/FilterSetXml.h"

namespace
{

constexpr float discardedTileAlpha = 0.33f;

void warn(const juce::String& title, const juce::String& text)
{
    Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, title, text);
}

} // namespace

bool ExportMatrixListBox::refuseWhileBusy() const
{
    if (!isEnabled())
        Prompts::get().showMessageAsync(Prompts::Icon::InfoIcon, "Device occupied",
                                        "You must wait until last operation has finished");
    return !isEnabled();
}

bool ExportMatrixListBox::projectFitsFrom(int row) const
{
    const auto document = kavri::currentDocument();
    std::set<std::int64_t> outputs;
    for (const unsigned channel : allChannels(*document))
        outputs.insert(document->getOutputOf(channel));
    // Only the distance between the lowest and the highest output counts. Outputs 2 to 5 dropped
    // on row 4 of eight end at 4 + 5 - 2 = 7 and fit; on row 5 they would end at 8. A project
    // without outputs never fits.
    return !outputs.empty() && row + *outputs.rbegin() - *outputs.begin() < getChannelCount();
}

void ExportMatrixListBox::itemDropped(const SourceDetails& drag)
{
    // Works out the place of the drop itself; slot and row are then copied before the hover is
    // cleared.
    itemDragMove(drag);
    const int slot = hoverColumnId - ExportMatrixListBoxModel::firstSlotColumnId;
    const int row = hoverRow;
    hover(none, none);
    // A negative slot means the channel column or no column.
    if (refuseWhileBusy() || slot < 0)
        return;

    if (row != none && !projectFitsFrom(row))
        return warn(juce::translate("EP_ExportFailedTitle"), juce::translate("EP_ChannelsDoNotFit"));

    // Comes after the last check that can return, because only the export message enables the
    // controls again.
    deviceControls.setControlsEnabled(false);
    // Without a picked row the job gets noChannelOffset, and the fit was not checked above.
    auto job = std::make_unique<FilterExportJob>(*this, kavri::currentDocument()->getDocumentTitle(),
                                                 static_cast<unsigned>(slot), row == none ? noChannelOffset : row,
                                                 entry, false);

    // Filters that an edit has made stale would not match the targets on screen: they are designed first.
    if (channelsWithStaleFilters(*kavri::currentDocument()).empty())
        DspJobManager::getInstance()->addJob(std::move(job));
    else
        TonvaleDspManager::getInstance()->startFilterDesign(std::move(job));
}

void ExportMatrixListBox::handleFilterExportMessage(const FilterExportMessage& message)
{
    // Must precede the returns below, or the matrix would stay disabled after a failure.
    deviceControls.setControlsEnabled(true);

    // The design that came first could not be made, and has said why.
    if (!message.ran)
        return;

    if (message.result != tonvale_io::Result_kOk)
    {
        // The message's own text goes before the translated result code, and only that text gets
        // the "Export failed" prefix on screen.
        const auto reason = message.text.isNotEmpty() ? message.text : juce::translate(resultToString(message.result));
        KAVRI_LOG(error, "Export failed: " << reason);
        warn(juce::translate("EP_ExportFailedTitle"), message.text.isNotEmpty() ? "Export failed: " + reason : reason);
    }

    // A device that has just failed may not answer, and would hold the window up.
    if (message.text.isNotEmpty())
        return;

    // Also done when the device returned an error code, as the slot may have changed by then.
    readDevice();
    if (message.result != tonvale_io::Result_kOk)
        return;

    // Follows the reading, which would otherwise set activeSlot anew from the device.
    activate(static_cast<int>(message.slot));
    entry.device->setFilteringState(entry.device->getFilteringState());
    if (features::exportSuccessBox.get())
        showTranslatedInfoBox("EP_ExportSucceeded");
}

void ExportMatrixListBox::confirmDiscard(ExportFilterSetComponent& tile)
{
    if (refuseWhileBusy())
        return;

    const auto& info = tile.info;
    // Slots are counted from 1 for the user, so slot 0 is called "Slot 1". A device with fewer
    // than two is not asked about by number.
    const auto question = matrix.getContents().slotCount < 2 ? "Discard filter set?"
                                                             : "Discard filter set '" + info.name + "' from Slot " +
                                                                   juce::String(info.slot + 1) + " ?";
    if (!showOkCancelBoxOnMessageThread(Prompts::Icon::QuestionIcon, "Discard filter set", question))
        return;

    // Only after the user has agreed, since cancelling starts no job whose message could enable
    // the controls again.
    deviceControls.setControlsEnabled(false);
    // The tile stays faded until the reading after the job replaces it, so a set that could not be
    // removed comes back at full strength.
    tile.setAlpha(discardedTileAlpha);
    DspJobManager::getInstance()->addJob(std::make_unique<FilterDeleteJob>(*this, *info.set, entry, info.slot));
}

void ExportMatrixListBox::handleFilterDeleteMessage(const FilterDeleteMessage& message)
{
    deviceControls.setControlsEnabled(true);
    // Text means that the device threw. Without it, a false `success` is a refusal, for which the
    // device's last error is shown if it has one.
    if (message.text.isNotEmpty())
    {
        const auto text = "Device::discardFilter exception: " + message.text;
        KAVRI_LOG(error, text);
        warn("Remove filter failed", text);
    }
    else if (!message.success)
    {
        const auto reason = entry.getLastErrorMessage();
        warn("Remove filter failed", reason.isNotEmpty() ? reason : juce::translate("EP_DiscardRefused"));
    }
    // Done after each outcome, since the set pointers in the old snapshot are valid only until
    // their slot changes.
    readDevice();
}
