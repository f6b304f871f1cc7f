/*
 * Turns client requests into replies and keeps the state behind them: the channel mapping, an
 * attenuation for each output, and the player. One mutex guards all three. Commands are checked
 * before they change anything, and a refused one is answered with false.
 */
#include "HostEngine.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <numeric>

namespace plugin_host
{
using namespace tonvale;
using kavri::ipc::makeEvent;

// The options are declared first, so the other members can be built from them. At a speed of 2, a
// rate of 48000 reaches the player as 96000, which halves its waiting time.
HostEngine::HostEngine(HostOptions hostOptions)
    : options(std::move(hostOptions)),
      mapping(static_cast<std::size_t>(options.numOutputChannels)),
      attenuationsDb(mapping.size()),
      player(options.sampleRate * options.speed, options.loudspeakers)
{
    // Until a client sends a mapping, each position stands for the output of the same number.
    std::iota(mapping.begin(), mapping.end(), 0);
}

// Needs no lock, because the options are constant.
QueryCapsReply HostEngine::answer(const QueryCaps&) const
{
    return makeEvent<QueryCapsReply>(0, options.name, options.numOutputChannels, options.sampleRate, options.numSlots,
                                     options.maxAttenuationDb);
}

CmdReply HostEngine::answer(const ChannelMapping& request)
{
    // PlayStimuli uses these entries as indices into attenuationsDb without checking them again.
    if (!std::ranges::all_of(request.channels, [this](int channel) { return isOutput(channel); }))
        return makeEvent<CmdReply>(false);

    const std::scoped_lock lock(mutex);
    mapping = request.channels;
    return makeEvent<CmdReply>(true);
}

CmdReply HostEngine::answer(const PlayStimuli& request)
{
    if (request.signal.samples.empty())
        return makeEvent<CmdReply>(false);

    const std::scoped_lock lock(mutex);
    // The turns are complete before play is called, so a bad position leaves a running stimulus
    // alone.
    std::vector<StimulusPlayer::Turn> turns;
    for (const auto position : request.channels)
    {
        if (position < 0 || position >= std::ssize(mapping))
            return makeEvent<CmdReply>(false);
        // With a mapping of {1, 0}, position 0 plays on output 1; 20 dB of attenuation there gives
        // a gain of 0.1.
        const auto output = mapping[position];
        turns.push_back({output, juce::Decibels::decibelsToGain(-attenuationsDb[output])});
    }

    const auto first = request.signal.samples.begin();
    player.play({first, first + request.signal.numSamples}, std::move(turns));
    return makeEvent<CmdReply>(true);
}

CmdReply HostEngine::answer(const StopStimuli&)
{
    const std::scoped_lock lock(mutex);
    player.stop();
    return makeEvent<CmdReply>(true);
}

CmdReply HostEngine::answer(const QueryStimuliPlaying&) const
{
    const std::scoped_lock lock(mutex);
    return makeEvent<CmdReply>(player.isPlaying());
}

CmdReply HostEngine::answer(const ChannelAttenuation& request)
{
    // A NaN would pass through the clamp below unchanged.
    if (!isOutput(request.channel) || !std::isfinite(request.attenuation))
        return makeEvent<CmdReply>(false);

    const std::scoped_lock lock(mutex);
    // With a limit of 40, a request for 55 is stored as 40 and one for -3 as 0, and both are
    // answered with true.
    attenuationsDb[request.channel] = std::clamp(request.attenuation, 0.0f, options.maxAttenuationDb);
    return makeEvent<CmdReply>(true);
}

ChannelAttenuation HostEngine::answer(const QueryChannelAttenuation& request) const
{
    const std::scoped_lock lock(mutex);
    return makeEvent<ChannelAttenuation>(request.channel,
                                         isOutput(request.channel) ? attenuationsDb[request.channel] : 0.0f);
}

} // namespace plugin_host
