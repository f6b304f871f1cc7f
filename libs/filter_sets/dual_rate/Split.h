#pragma once

#include <span>
#include <vector>

namespace kavri::topology
{

/** Two FIRs whose outputs add up to one long FIR, delayed by the device's rate change (see designDelay). */
struct DualRateSplit
{
    std::vector<float> highRate;   ///< The upper band, at the full rate.
    std::vector<float> lowRate;    ///< The lower band, at a sixteenth of the rate.
    std::vector<float> highPassed; ///< The whole upper band, of which highRate is a window.
    int windowStart = 0;           ///< The full-rate samples by which the device must delay the high-rate path.
};

inline constexpr int maxDualRateTaps = 1 << 18;

/** Splits a FIR for a device that changes the rate in one stage of 16 or, with cascade 2, in two stages of 4.

    A short FIR counts as followed by zeros. Throws std::invalid_argument, with a text for the user, when the FIR is
    empty or not finite, or when a tap count lies outside 1 to maxDualRateTaps.
*/
DualRateSplit splitDualRateFIR(std::span<const float> fir, int lowRateTaps, int highRateTaps, int cascade);

} // namespace kavri::topology
