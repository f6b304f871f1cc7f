#pragma once

#include <cstddef>
#include <span>

namespace kavritoolbox
{
/** Moves the samples towards the end (towards the start when places is negative) and fills up with zeros.
    False, with nothing changed, for fewer than two samples or a shift that would leave none of them. */
bool shiftArray(std::span<float> values, int places);

/** The largest absolute value; 0 for no samples. */
float peakAbs(std::span<const float> values);

/** Where the largest absolute value first occurs; 0 for no samples. */
std::size_t indexOfPeakAbs(std::span<const float> values);
} // namespace kavritoolbox
