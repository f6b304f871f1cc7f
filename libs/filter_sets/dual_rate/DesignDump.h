#pragma once

#include "filter_sets/dual_rate/FilterBlocks.h"

#include <juce_core/juce_core.h>

namespace kavri::topology
{

/** Writes one channel's design as text files: the block's filters and delay, a test sweep, and what the reference model
    and the full-rate FIR make of it. It takes the block of either dual-rate topology.

    Does nothing for an empty folder text. The files stay inside the folder whatever the name holds, and a failure to
    write them is silent.
*/
void dumpDRFIR2Design(const juce::String& folder, const juce::String& filterName, unsigned sampleRate,
                      std::span<const float> fullRateFir, const DRFIR::SFilterBlock& block, int cascade);

} // namespace kavri::topology
