#pragma once

#include "audio/DeviceEntry.h"
#include "dsp/DspJob.h"
#include "dsp/MessageTarget.h"
#include "model/KavriFileManager.h"

struct FilterExportMessage : juce::Message
{
    FilterExportMessage(tonvale_io::EResult outcome, juce::String errorText, unsigned filterSlot, bool jobRan = true)
        : result(outcome), text(std::move(errorText)), slot(filterSlot), ran(jobRan)
    {
    }

    const tonvale_io::EResult result;
    const juce::String text; ///< empty on success, and when the device gave no reason
    const unsigned slot;

    /** False when the job was dropped before it ran, as by a design that failed: the device got nothing. */
    const bool ran;
};

/** Loads the current project's filters into a slot, and posts one FilterExportMessage to the listener, also when it is
    dropped without having run.
*/
class FilterExportJob final : public DspJobBase
{
public:
    /** The offset is that of buildFilterSetXml. With `overwrite`, sets that are in the way are discarded. */
    FilterExportJob(juce::MessageListener& listener, juce::String filterSetName, unsigned filterSlot, int channelOffset,
                    DeviceEntry device, bool overwrite);

    ~FilterExportJob() override;

private:
    struct Outcome
    {
        tonvale_io::EResult result;
        juce::String text;
    };

    ERR_CODE run() override;
    Outcome exportFilters();
    tonvale_io::EResult load(const std::string& filterSet, tonvale_io::IProgressCallback& progress);
    bool clearSlot();

    const MessageTarget target;
    const kavri::KavriDocument::Ptr document = kavri::currentDocument();
    const juce::String setName;
    const unsigned slot;
    const int offset;
    const DeviceEntry entry;
    const bool overwrites;

    /** Posted if the job is dropped before it runs. */
    juce::Message::Ptr droppedNotice;
};
