#pragma once

#include "toolbox/TimeCorrection.h"

namespace kavritoolbox
{
/** The length of the FIR's response ahead of the corrected peak, less a guard for the peak's own rise. */
int preRingingLength(float filterLengthMs, int sampleRate);

/** Removes zeros one by one, until their FIR is flat enough and none of the impulses pre-rings through it.
    The direct sound of the impulses begins at `start`. */
ERR_CODE pruneZeros(ZeroList& zeros, ImpulseSet impulses, std::size_t start, int sampleRate,
                    const TimeCorrectionOptions& options);
} // namespace kavritoolbox
