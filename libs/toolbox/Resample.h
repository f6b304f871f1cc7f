#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** Changes the sample rate of at least 100 samples by band-limited interpolation, without delay.

    @param out     receives outLength samples, zeros after the end of the input; it may be the input's own vector
    @param factor  the output rate over the input rate, at least 0.01
*/
ERR_CODE resampl(std::span<const float> in, Vector<float>& out, int outLength, double factor);
} // namespace kavritoolbox
