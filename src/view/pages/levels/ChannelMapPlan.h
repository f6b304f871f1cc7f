#pragma once

#include "ChannelConfiguration.h"
#include "audio/DeviceEntry.h"
#include "audio/OutputChannelInfo.h"

/** What a channel map offers and starts with, as the project and the playback device have it. */
struct ChannelMapPlan
{
    /** The controls of a row, as bits. */
    enum Control
    {
        name = 1,
        output = 2,
        subwoofer = 4,
        gain = 8
    };

    bool shows(Control control) const { return (columnFlags & control) != 0; }
    bool locks(Control control) const { return (lockFlags & control) != 0; }

    /** The device's attenuation of an output in dB; 0 when it has no such output, or cannot attenuate. */
    float readAttenuation(const DeviceEntry& playback, unsigned outputIndex) const;

    bool customSystem = false;
    int columnFlags = output | subwoofer;
    int lockFlags = 0;
    float maxAttenuationDb = 0;
    float attenuationStepDb = 0; ///< 0 for no steps

    std::vector<OutputChannelInfo> outputs;

    /** One for each channel of the project, with an output and a name even where the project has none. */
    std::vector<ChannelRecord> channels;
};

/** Changes neither the project nor the device, which the entry must have. */
ChannelMapPlan planChannelMap(const kavri::KavriDocument& document, const DeviceEntry& playback);
