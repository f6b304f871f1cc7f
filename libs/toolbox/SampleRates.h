#pragma once

#include <algorithm>
#include <array>

namespace kavritoolbox
{
/** Every toolbox function that takes a sample rate refuses all but these. */
inline constexpr std::array supportedSampleRates{44100, 48000, 88200, 96000};

constexpr bool isSupportedSampleRate(int sampleRate)
{
    return std::ranges::find(supportedSampleRates, sampleRate) != supportedSampleRates.end();
}
} // namespace kavritoolbox
