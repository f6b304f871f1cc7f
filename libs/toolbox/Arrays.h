#pragma once

#include <cstddef>
#include <optional>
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

/** The first sample whose absolute value is at least this share of the largest; nothing when none is. */
std::optional<std::size_t> firstIndexReaching(std::span<const float> values, float shareOfPeak);
} // namespace kavritoolbox
