/*
 * Finds the stimulus that an endpoint offers for a requested kind and sample rate, and describes
 * it as text. describeStimulus filters the offers by type, then asks the endpoint for the details
 * of each candidate until the rate fits. Calls that fail and numbers that are invalid leave as
 * exceptions.
 */
#include "StimulusLookup.h"

#include "PeerValues.h"

#include "core/Text.h"

namespace kio::driver
{
namespace
{

using namespace endpoint;
using tonvale_io::Device;

constexpr int significantDigits = 6;

/** An endpoint does not tell how long its noise is. */
constexpr auto noiseDescription = "Length=262144";

// Two kinds share the logarithmic sweep. A kind without a counterpart gives nothing, which equals
// no type, so describeStimulus skips every offer.
std::optional<StimuliType> typeServing(Device::EStimulus kind)
{
    if (kind == Device::Stimulus_kSineLogSweep || kind == Device::Stimulus_kSubwooferLevelCalibration)
        return LOG_SWEEP_STIMULUS;
    if (kind == Device::Stimulus_kNoise)
        return PINK_NOISE_STIMULUS;
    return std::nullopt;
}

std::string describe(const LogSweepInfo& sweep)
{
    const auto hertz = [](double value)
    {
        requireValid(std::isfinite(value) && value >= 0, "sweep");
        return numberToText(value, significantDigits);
    };
    // With INT_MAX as the limit, only negative values are refused.
    const auto count = [](int value) { return std::to_string(checkedCount(value, INT_MAX, "sweep")); };

    return "StartFreq=" + hertz(sweep.start_freq()) + ";EndFreq=" + hertz(sweep.end_freq()) +
           ";Length=" + count(sweep.length()) + ";Silence=" + count(sweep.silence()) +
           ";Periods=" + count(sweep.num_periods()) + ";FadeOutTailHz=" + hertz(sweep.fade_out_tail_hz());
}

/** Nothing when the stimulus has another rate. */
std::optional<std::string> describeAt(const client::client& client, const Stimulus& stimulus, unsigned sampleRate)
{
    if (stimulus.type() == PINK_NOISE_STIMULUS)
    {
        const auto noise = client.call_ep_variant<PinkNoiseInfo>(stimulus.variant());
        return roundedRate(noise.samplerate()) == sampleRate ? std::optional(noiseDescription) : std::nullopt;
    }

    // Whatever is not pink noise is taken for a sweep; typeServing lets no third type through to
    // here.
    const auto sweep = client.call_ep_variant<LogSweepInfo>(stimulus.variant());
    return roundedRate(sweep.samplerate()) == sampleRate ? std::optional(describe(sweep)) : std::nullopt;
}

} // namespace

FoundStimulus describeStimulus(const client::client& client, const StimuliInfo& offered, Device::EStimulus kind,
                               unsigned sampleRate)
{
    // Tells the two misses apart: it stays at not implemented if no offer has the type, and
    // changes once one has the type but another rate. A later offer that fits still wins.
    auto failure = tonvale_io::Result_kNotImplemented;
    // A copy, as the match is changed and moved into the result while the offers stay as they are.
    for (auto stimulus : offered.stimuli())
    {
        if (stimulus.type() != typeServing(kind))
            continue;

        if (auto description = describeAt(client, stimulus, sampleRate))
        {
            // Protobuf keeps fields that it does not know and would send them back to the endpoint
            // with the PrepareStimuli request.
            stimulus.DiscardUnknownFields();
            return {tonvale_io::Result_kOk, std::move(stimulus), std::move(*description)};
        }
        failure = tonvale_io::Result_kSamplerateNotSupported;
    }
    return {failure};
}

} // namespace kio::driver
