#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/ExcessPhaseZero.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** The impulse response of the all-pass that has these zeros, cut to `length` samples (at least 16), faded out over
    fadeMs and scaled to unit energy. Reversed, it is the FIR that undoes the all-pass and delays by length - 1.

    When the cut bends the power spectrum by more than toleranceDb, the result is
    APZEROS2IMP_MAGNITUDE_DEVIATION_TOLERANCE_EXCEEDED; the response is delivered all the same.
*/
ERR_CODE apZeros2Imp(std::span<const cplxZeroPolarForm> zeros, Vector<float>& out, int length, int sampleRate,
                     bool reverse, float fadeMs, float toleranceDb);

/** Moves zeros to another sample rate, keeping their frequencies and decay times. Those above a lower Nyquist
    frequency go; a wider band is filled as densely as the strongly damped zeros filled the old one.
    False, with nothing changed, for an unsupported rate. */
bool resampleExcessPhaseZeros(ZeroList& zeros, double fromRate, double toRate);
} // namespace kavritoolbox
