#pragma once

#include "toolbox/TargetParams.h"

namespace kavritoolbox
{
/** The target as a power spectrum on the measurement's bins, without its roll-offs: the breakpoints, joined to the
    measured level at the two limits, and the measurement itself beyond them.
    @throws InterpolationException when the points are out of order, std::bad_alloc
*/
Vector<float> renderTargetCurve(std::span<const float> measuredPower, const targetParamS& params, int sampleRate);
} // namespace kavritoolbox
