/*
 * Fills float buffers with test signals for a given sample rate: random noise, or a low sweep that
 * the toolbox generates and this code then scales to half level.
 */
#include "HostStimuli.h"

#include "toolbox/LogSweep.h"

#include <juce_core/juce_core.h>

namespace tonvale
{
namespace
{
constexpr float peakLevel = 0.5f;
constexpr double sweepStartHz = 10;
constexpr double sweepEndHz = 200;
constexpr double sweepFadeHz = 10;
} // namespace

std::vector<float> makeNoise(int sampleRate)
{
    juce::Random random;
    std::vector<float> noise(static_cast<std::size_t>(sampleRate));
    for (auto& sample : noise)
    {
        // The root raises the loudness that the peak level allows.
        const float uniform = 2 * random.nextFloat() - 1;
        // The root keeps the sign and lifts small values: -0.25 becomes -0.5, then -0.25 at the
        // peak level of 0.5. The RMS rises from 0.58 to 0.71 of the peak.
        sample = peakLevel * std::copysign(std::sqrt(std::abs(uniform)), uniform);
    }
    return noise;
}

std::optional<std::vector<float>> makeSubwooferSweep(int sampleRate)
{
    kavritoolbox::Vector<float> sweep;
    if (kavritoolbox::generateLogSweep(sweep, sampleRate / 2, 0, sampleRate, sweepStartHz, sweepEndHz, sweepFadeHz) !=
        ERR_CODE::OK)
        return std::nullopt;

    std::vector<float> samples(sweep.data(), sweep.data() + sweep.size());
    for (auto& sample : samples)
        sample *= peakLevel;
    return samples;
}

} // namespace tonvale
