#pragma once

#include "toolbox/ErrorCode.h"

#include <span>

namespace kavritoolbox
{
/** Smooths at least 8 finite values on a linear frequency grid in place, with a triangular window whose width is
    the given fraction of an octave (0.041 to 1). It takes linear time whatever the fraction. */
ERR_CODE octMagnSmooth(std::span<float> values, float fraction);
} // namespace kavritoolbox
