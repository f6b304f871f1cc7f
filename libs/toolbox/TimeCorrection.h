#pragma once

#include "toolbox/ExcessPhaseZero.h"
#include "toolbox/Impulses.h"

namespace kavritoolbox
{
/** The FIR that the zeros are meant for, in the terms of apZeros2Imp, and how to treat the channel. */
struct TimeCorrectionOptions
{
    float filterLengthMs = 0; ///< Shorter than the impulses
    float magnTolDb = 0;      ///< How far the FIR's power spectrum may stray from 0 dB
    float winLengthMs = 0;    ///< The FIR's fade
    bool onlyFirst = false;   ///< Take the zeros from the first position, not from the mean of all
    bool isSubwoofer = false; ///< Correct nothing above 400 Hz
};

/** Finds the excess phase of a channel that a FIR can undo without audible pre-ringing at any of the positions.

    The impulses are equally long, at least 1024 samples. The zeros come by rising angle and may be none. The FIR is
    their reversed apZeros2Imp, negated when reverseSign is set. After a failure neither result means anything.
*/
ERR_CODE excessPhaseZerosForTimeCorrFilter(ImpulseSet impulses, int sampleRate, const TimeCorrectionOptions& options,
                                           ZeroList& zeros, bool& reverseSign);
} // namespace kavritoolbox
