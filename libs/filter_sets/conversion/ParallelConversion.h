#pragma once

#include "filter_sets/FIIRBlock.h"
#include "filter_sets/topology/ITopology.h"

namespace kavri::topology
{

/** Appends every channel's FIR as FIR2FIIR converts it, using all cores at a low priority.

    The source and the progress function are only called on the caller's thread, and no worker outlives the call.
*/
juce::Result convertInParallel(IFIRSource& source, int taps, int sections, unsigned sampleRate,
                               const ProgressFunction& progress, std::vector<FIIRBlock>& blocks);

} // namespace kavri::topology
