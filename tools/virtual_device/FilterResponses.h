#pragma once

#include "Samples.h"

#include <span>

/** What the device's filters do with a unit pulse. Written apart from the program's rendering, so as to check it. */
namespace virtual_device
{

/** The sizes of the device's filters. */
constexpr int fiirTaps(int sampleRate)
{
    return sampleRate / 48;
}

inline constexpr int fiirSections = 30;
inline constexpr int highRateTaps = 1024;
inline constexpr int lowRateTaps = 1024;

struct Section
{
    float a1, a2, b0, b1, b2;
};

/** One second. The parallel sections are fed from the end of the FIR's delay line. */
Samples fiirResponse(std::span<const float> taps, std::span<const Section> sections, int sampleRate);

/** Without the aliases of the rate change, but with its delay: 298 samples in one stage, 370 in two. */
Samples dualRateResponse(std::span<const float> highRate, std::size_t highRateDelay, std::span<const float> lowRate,
                         int cascades);

} // namespace virtual_device
