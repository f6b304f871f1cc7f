#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** The start of the minimum-phase impulse response that has this magnitude (0 Hz to half the rate, at least 32 bins).
    length runs from 32 samples to twice the number of bins less 2. */
ERR_CODE magn2MinPhase(std::span<const float> magnitude, Vector<float>& out, int length);

/** The same for the magnitude of an impulse of at least 32 samples. Beyond the transform the result is zero. */
ERR_CODE imp2MinPhase(std::span<const float> impulse, Vector<float>& out, int length);
} // namespace kavritoolbox
