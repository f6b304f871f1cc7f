#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** A full-scale exponential sine sweep from f1 to f2 (Hz) of at most 20 s, followed by silence; lengths in samples.
    When fadeHz is above 1, the sweep fades out from where it passes f2 - fadeHz. */
ERR_CODE generateLogSweep(Vector<float>& out, int sweepLength, int silenceLength, int sampleRate, double f1, double f2,
                          double fadeHz);
} // namespace kavritoolbox
