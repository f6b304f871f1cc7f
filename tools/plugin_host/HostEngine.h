#pragma once

#include "HostOptions.h"
#include "transport/plugin_device/HostEvents.h"

#include <mutex>

namespace plugin_host
{

/** What the host does for each request. All its clients share one engine, from any thread. */
class HostEngine
{
public:
    explicit HostEngine(HostOptions hostOptions);

    tonvale::QueryCapsReply answer(const tonvale::QueryCaps&) const;
    tonvale::CmdReply answer(const tonvale::ChannelMapping& request);

    /** The listed channels are positions in the mapping. Of several blocks of samples the first is played. */
    tonvale::CmdReply answer(const tonvale::PlayStimuli& request);
    tonvale::CmdReply answer(const tonvale::StopStimuli&);
    tonvale::CmdReply answer(const tonvale::QueryStimuliPlaying&) const;
    tonvale::CmdReply answer(const tonvale::ChannelAttenuation& request);
    tonvale::ChannelAttenuation answer(const tonvale::QueryChannelAttenuation& request) const;

    std::atomic<bool> isSelected = false;

private:
    bool isOutput(int channel) const { return juce::isPositiveAndBelow(channel, options.numOutputChannels); }

    const HostOptions options;
    mutable std::mutex mutex;
    std::vector<std::int32_t> mapping;
    std::vector<float> attenuationsDb;
    StimulusPlayer player;
};

} // namespace plugin_host
