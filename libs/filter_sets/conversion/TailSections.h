#pragma once

#include "filter_sets/FIIRBlock.h"
#include "filter_sets/conversion/TailPoles.h"

namespace kavri::topology
{

/** The sections on these poles whose summed response comes closest to the tail: one for each complex pole, one for
    every two real poles, and last a plain gain for the first sample.
*/
std::vector<SecondOrderSection> fitTailSections(std::span<const double> tail, const TailPoles& poles);

} // namespace kavri::topology
