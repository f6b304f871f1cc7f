#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** out[k] is the sum of x[n] y[n + k]: a peak at k means that x occurs in y from sample k on.

    Both signals need 100 samples. lagCount may be up to nextFastFftSize of their joint length; at that size the
    negative lags appear at the end.
*/
ERR_CODE xcorr(std::span<const float> x, std::span<const float> y, Vector<float>& out, int lagCount);
} // namespace kavritoolbox
