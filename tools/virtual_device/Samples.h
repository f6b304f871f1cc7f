#pragma once

#include <array>
#include <vector>

namespace virtual_device
{

using Samples = std::vector<float>;

inline constexpr std::array sampleRates{44100, 48000, 96000};

/** Of the files that the device reads and writes. */
inline constexpr int fileSampleRate = 48000;

} // namespace virtual_device
