#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/TargetParams.h"

#include <span>

namespace kavritoolbox
{
/** Divides a measured power spectrum (0 Hz to half the rate, in equal steps) by the target, in place.

    The target meets the measurement at both limits and follows it outside them, so the ratio is 1 there unless a
    roll-off is on. The limits must be in order, above 0 Hz and at most half the rate. A failure changes nothing.
*/
ERR_CODE targetParams2Spectrum(std::span<float> spectrum, const targetParamS& params, int sampleRate);
} // namespace kavritoolbox
