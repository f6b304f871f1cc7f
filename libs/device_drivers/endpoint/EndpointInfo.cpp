/*
 * Questions an endpoint once and gathers the replies into one description, checking numbers that
 * later code uses as sizes, rates or gains. Identity comes first because its speaker count drives
 * further calls. Parts that may be missing go through tryToAsk and, where they have a check,
 * ifUsable, which turn a refusal or a bad value into an empty optional; the other calls let their
 * exceptions reach the caller.
 */
#include "EndpointInfo.h"

#include "PeerValues.h"

#include "core/Log.h"

#include <juce_core/juce_core.h>

namespace kio::driver
{
namespace
{

using namespace endpoint;
using Stub = client::client::Stub;

constexpr int mostSpeakers = 1024;
constexpr int mostSlots = 1024;
constexpr int mostMicrophones = 64;
constexpr int mostBufferSamples = 1 << 20;
constexpr double largestGainDb = 1e6;

/** The devices of this manufacturer change the rate in two stages, without saying so. */
constexpr auto twoStageManufacturer = "brevanto";

// Only an RPC failure counts as a missing part; other exceptions pass through.
template <typename Reply, typename Request>
std::optional<Reply> tryToAsk(const client::client& client,
                              grpc::Status (Stub::*rpc)(grpc::ClientContext*, const Request&, Reply*))
{
    try
    {
        return client.call_ep(rpc);
    }
    catch (const client::grpc_exception&)
    {
        return std::nullopt;
    }
}

bool isUsable(const GainInfo& info)
{
    // NaN fails this comparison as well, so it needs no test of its own.
    return std::ranges::all_of(std::array{info.min_value(), info.step_size(), info.max_value()},
                               [](double decibels) { return std::abs(decibels) <= largestGainDb; });
}

bool isUsable(const StreamingInfo& info)
{
    return roundedRate(info.samplerate()) && info.buffer_size() >= 0 && info.buffer_size() <= mostBufferSamples;
}

bool isUsable(const FIR& filter)
{
    const float rate = filter.info().samplerate();
    // A rate of 0 is let through, which a filter that leaves its rate unset has; any other must be
    // one that roundedRate accepts.
    return (rate == 0 || roundedRate(rate)) &&
           std::ranges::all_of(filter.fir_taps(), [](float tap) { return std::isfinite(tap); });
}

template <typename Reply>
std::optional<Reply> ifUsable(std::optional<Reply> reply)
{
    return reply && isUsable(*reply) ? reply : std::nullopt;
}

DeviceInfo askForIdentity(const client::client& client)
{
    auto info = client.call_ep(&Stub::GetDeviceInfo);
    // Too many speakers or slots reject the device, whereas negative counts become 0 and
    // microphones are clamped: 100 turns into 64, -3 into 0.
    requireValid(info.num_speakers() <= mostSpeakers && info.num_filter_slots() <= mostSlots, "size");
    info.set_num_speakers(std::max(info.num_speakers(), 0));
    info.set_num_filter_slots(std::max(info.num_filter_slots(), 0));
    info.set_num_mics(std::clamp(info.num_mics(), 0, mostMicrophones));
    return info;
}

// Other kinds of stimulus are passed over, as are rates that roundedRate refuses. Two stimuli with
// the same rate put it in the list twice.
std::vector<unsigned> askForRates(const client::client& client, const StimuliInfo& offered)
{
    std::vector<unsigned> rates;
    for (const auto& stimulus : offered.stimuli())
    {
        std::optional<unsigned> rate;
        if (stimulus.type() == PINK_NOISE_STIMULUS)
            rate = roundedRate(client.call_ep_variant<PinkNoiseInfo>(stimulus.variant()).samplerate());
        else if (stimulus.type() == LOG_SWEEP_STIMULUS)
            rate = roundedRate(client.call_ep_variant<LogSweepInfo>(stimulus.variant()).samplerate());

        if (rate)
            rates.push_back(*rate);
    }
    return rates;
}

} // namespace

EndpointInfo updateDeviceInfo(const client::client& client)
{
    EndpointInfo info;
    info.deviceInfo = askForIdentity(client);
    if (juce::String(info.deviceInfo.manufacturer()).equalsIgnoreCase(twoStageManufacturer))
        info.defaultCascadeCount = 2;

    // The call serves as a probe: its reply is dropped, and having got one is what selects the old
    // calls.
    info.useOldStimulusCalls = tryToAsk(client, &Stub::GetStimuliProgress).has_value();
    if (info.useOldStimulusCalls)
        KAVRI_LOG(info, "Using old start/stop stimuli RPCs");

    info.micFilter = ifUsable(tryToAsk(client, &Stub::GetMicFilter)).value_or(FIR());
    for (int speaker = 0; speaker < info.deviceInfo.num_speakers(); ++speaker)
        info.speakers.push_back(client.call_ep_indexed<SpeakerInfo>(speaker));

    info.speakerGainInfo = ifUsable(tryToAsk(client, &Stub::GetSpeakerGainInfo)).value_or(GainInfo());
    // Stays optional, unlike the speakers' range, so that users can tell a missing range from one
    // of zeros.
    info.stimuliGainInfo = ifUsable(tryToAsk(client, &Stub::GetStimuliGainInfo));
    info.stimuliInfo = client.call_ep(&Stub::GetStimuliInfo);
    info.stimulusRates = askForRates(client, info.stimuliInfo);
    info.streamingInfo = ifUsable(tryToAsk(client, &Stub::GetStreamingInfo)).value_or(StreamingInfo());
    return info;
}

} // namespace kio::driver
