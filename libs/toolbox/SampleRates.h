#pragma once

#include <algorithm>
#include <array>
#include <climits>

namespace kavritoolbox
{
/** Every toolbox function that takes a sample rate refuses all but these. */
inline constexpr std::array supportedSampleRates{44100, 48000, 88200, 96000};

constexpr bool isSupportedSampleRate(int sampleRate)
{
    return std::ranges::find(supportedSampleRates, sampleRate) != supportedSampleRates.end();
}

/** A duration as the nearest number of samples; 0 for what is no duration, and INT_MAX for one that is too long. */
constexpr int samplesIn(float milliseconds, int sampleRate)
{
    const float samples = static_cast<float>(sampleRate) * milliseconds / 1000 + 0.5f;
    if (samples >= static_cast<float>(INT_MAX))
        return INT_MAX;
    return samples > 0 ? static_cast<int>(samples) : 0;
}
} // namespace kavritoolbox
