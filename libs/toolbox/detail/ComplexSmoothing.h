#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** Keeps an impulse's full bandwidth until 1.5 ms after its peak, then narrows it until only what lies below
    finalCutOffHz is left from 10 ms on. Late treble differs from seat to seat and must not be corrected. */
ERR_CODE fir1CplxSmooth(Vector<float>& impulse, int sampleRate, float finalCutOffHz);
} // namespace kavritoolbox
