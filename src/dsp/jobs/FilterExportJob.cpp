/*
 * Builds the project's filter set as XML and loads it into a device slot, reporting the outcome in
 * one message. The constructor prepares a notice of failure that the destructor posts unless run()
 * has cleared it, so the listener hears from the job either way. Within run(), exportFilters()
 * checks the device, builds the XML and calls load(), with clearSlot() and a second load when sets
 * overlap and may be overwritten.
 */
#include "FilterExportJob.h"

#include "ProgressCallbackHandler.h"

#include "core/TaskManager.h"
#include "core/Text.h"
#include "dsp/design/DesignState.h"
#include "dsp/design/FilterSetXml.h"

using namespace tonvale_io;

FilterExportJob::FilterExportJob(juce::MessageListener& listener, juce::String filterSetName, unsigned filterSlot,
                                 int channelOffset, DeviceEntry device, bool overwrite)
    : DspJobBase("FilterExportJob"),
      target(listener),
      setName(std::move(filterSetName)),
      slot(filterSlot),
      offset(channelOffset),
      entry(std::move(device)),
      overwrites(overwrite),
      droppedNotice(new FilterExportMessage(Result_kFailed, {}, filterSlot, false))
{
}

FilterExportJob::~FilterExportJob()
{
    if (droppedNotice != nullptr)
        target.post(droppedNotice);
}

ERR_CODE FilterExportJob::run()
{
    // Cleared first, so that the destructor does not post a second message after the one below.
    droppedNotice = nullptr;
    Outcome outcome;
    try
    {
        outcome = exportFilters();
    }
    catch (const std::exception& failure)
    {
        outcome = {Result_kFailed, deviceText(failure.what())};
    }

    target.post(new FilterExportMessage(outcome.result, outcome.text, slot));
    return ERR_CODE::OK;
}

FilterExportJob::Outcome FilterExportJob::exportFilters()
{
    const juce::String taskText = StringFormatter(juce::translate("FDI04")).arg(entry.name);
    const ScopedTask task(taskText);
    // The device needs at least as many outputs as the project has channels: 6 outputs are too few
    // for 8 channels.
    if (!entry.hasDevice() || entry.getNumOutputChannels() < allChannels(*document).size())
        return {Result_kFailed,
                StringFormatter(juce::translate("FDE03")).arg(entry.name).arg(entry.getNumOutputChannels())};

    const auto xml = buildFilterSetXml(*document, kavri::topology_names::fiir, false, offset);
    if (xml == nullptr)
        return {Result_kFailed, juce::translate("EP_FiltersMissing")};
    xml->getChildByName(filterSetHeaderTag)->setAttribute("ProjectName", setName);
    const auto filterSet = xml->toString(juce::XmlElement::TextFormat().singleLine()).toStdString();

    // An older failure's text must not be taken for this load's.
    std::ignore = entry.getLastErrorMessage();

    ProgressCallbackHandler progress(task.id, taskText);
    auto result = load(filterSet, progress);
    // Only an overlap leads to clearing, and only one retry follows. If clearing fails, the
    // overlap stays the result.
    if (result == Result_kChannelOverlap && overwrites && clearSlot())
        result = load(filterSet, progress);
    return {result, result == Result_kOk ? juce::String() : entry.getLastErrorMessage()};
}

EResult FilterExportJob::load(const std::string& filterSet, IProgressCallback& progress)
{
    const auto length = static_cast<unsigned>(filterSet.size());
    // Only the device2 interface takes the progress callback; the plain one loads without
    // reporting.
    if (entry.device2 != nullptr)
        return entry.device2->loadFilterSetFromXMLWithProgress(slot, filterSet.c_str(), length, &progress);
    return entry.device->loadFilterSetFromXML(slot, filterSet.c_str(), length);
}

// Discards the slot's sets, and gives false as soon as the device refuses one. Sets discarded
// before that are not restored.
bool FilterExportJob::clearSlot()
{
    unsigned count = 0;
    for (FilterSet* set = nullptr; entry.device->getFilterSet(slot, count, &set);)
        ++count;

    // Index 0 is asked for each time, as the sets behind a discarded one move up. With three sets,
    // count runs from 3 to 0, which also bounds the loop.
    for (FilterSet* set = nullptr; count > 0 && entry.device->getFilterSet(slot, 0, &set); --count)
        if (!entry.device->discardFilterSet(set))
            return false;
    return true;
}
