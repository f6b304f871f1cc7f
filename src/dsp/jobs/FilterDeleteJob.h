#pragma once

#include "audio/DeviceEntry.h"
#include "dsp/DspJob.h"
#include "dsp/MessageTarget.h"

struct FilterDeleteMessage : juce::Message
{
    bool success = false;
    juce::String text; ///< of an exception; otherwise empty
    unsigned slot = 0;
};

/** Removes one of a device's filter sets, and posts one FilterDeleteMessage to the listener. */
class FilterDeleteJob final : public DspJobBase
{
public:
    FilterDeleteJob(juce::MessageListener& listener, tonvale_io::FilterSet& set, DeviceEntry device,
                    unsigned filterSlot)
        : DspJobBase("FilterDeleteJob"), target(listener), filterSet(&set), entry(std::move(device)), slot(filterSlot)
    {
    }

private:
    ERR_CODE run() override;

    const MessageTarget target;
    tonvale_io::FilterSet* const filterSet;
    const DeviceEntry entry;
    const unsigned slot;
};
