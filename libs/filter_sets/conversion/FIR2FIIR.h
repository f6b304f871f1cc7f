#pragma once

#include "filter_sets/FIIRBlock.h"

#include <span>

namespace kavri::topology
{

/** The FIR must be longer than the taps that are kept, and there must be 2 to 256 sections. */
bool isConvertible(std::size_t firLength, int taps, int sections);

/** Keeps a FIR's first taps as they are and models the rest by exactly `sections` stable sections.

    It is slow and allocates freely. Throws std::bad_alloc when a size would be negative, std::invalid_argument for
    other input that is not convertible, and std::runtime_error when the fit fails.
*/
FIIRBlock FIR2FIIR(std::span<const float> fir, int taps, int sections, double sampleRate);

} // namespace kavri::topology
