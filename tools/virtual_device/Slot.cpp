/*
 * Renders an output's filter as one impulse response: the delay as leading zeros, then the scaled
 * samples.
 */
#include "Slot.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace virtual_device
{
namespace
{
constexpr float longestDelayMs = 1000;
}

Samples Slot::response(unsigned output, int sampleRate) const
{
    if (!filters.contains(output))
        return {1};

    const auto& filter = filters.at(output);
    // Without a response at this rate, the gain and the delay still apply.
    auto samples = filter.responses.contains(sampleRate) ? filter.responses.at(sampleRate) : Samples{1};
    const float gain = juce::Decibels::decibelsToGain(filter.gainDb);
    for (float& sample : samples)
        sample *= gain;

    // Negative and NaN delays become 0. 10 ms at 48 kHz inserts 480 zeros.
    const double delayMs = filter.delayMs > 0 ? std::min(filter.delayMs, longestDelayMs) : 0;
    samples.insert(samples.begin(), juce::roundToInt(delayMs * sampleRate / 1000), 0.0f);
    return samples;
}

} // namespace virtual_device
