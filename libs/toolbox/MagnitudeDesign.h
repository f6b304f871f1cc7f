#pragma once

#include "toolbox/Impulses.h"
#include "toolbox/TargetParams.h"

#include <map>

namespace kavritoolbox
{
/** Designs the minimum-phase FIRs that bring a channel's mean response to its target, boosting by 10 dB at most.

    @param impulses        equally long, from 16 samples to 2 s
    @param filters         its keys name the sample rates wanted; each gets its filter, or none does
    @param filterLengthMs  from 25 ms, the length of the fade-out, to 2 s
*/
ERR_CODE designMinPhaseFilters(ImpulseSet impulses, int sampleRate, const targetParamS& target,
                               std::map<unsigned, Vector<float>>& filters, float filterLengthMs);
} // namespace kavritoolbox
