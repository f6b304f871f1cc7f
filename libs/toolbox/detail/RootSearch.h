#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/ExcessPhaseZero.h"

#include <span>

namespace kavritoolbox
{
/** The zeros of an impulse's z-transform between the unit circle and radius 6, by rising angle.

    With ten thousand coefficients, factoring is out of the question. The zeros are the local minima of the magnitude
    on a polar grid, whose circles lie densest near the unit circle.
*/
ERR_CODE excessPhaseRoots(std::span<const float> impulse, ZeroList& zeros);
} // namespace kavritoolbox
