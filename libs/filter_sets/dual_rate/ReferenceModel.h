#pragma once

#include "filter_sets/dual_rate/FilterBlocks.h"

#include <vector>

namespace kavri::topology
{

/** What a dual-rate device makes of a signal, without the design delay and without the block's gains.
    The output ends with the shorter of the two paths.
*/
std::vector<float> simulateDRFIR2(std::span<const float> input, const DRFIR::SFilterBlock& block, int cascade);

/** A "DRFIR" device always changes the rate in one stage. */
inline std::vector<float> simulateDRFIR(std::span<const float> input, const DRFIR::SFilterBlock& block)
{
    return simulateDRFIR2(input, block, 1);
}

} // namespace kavri::topology
