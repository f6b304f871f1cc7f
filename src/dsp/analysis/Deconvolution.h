#pragma once

#include "SweepSequence.h"

namespace analysis
{

/** The first `length` samples of the response that turned the sequence's sweep into this recording of it. */
Samples deconvolve(Signal recorded, const SweepSequence& sequence, std::size_t length);

/** Takes a microphone's own response, taken as minimum phase, out of a measured one. No points change nothing. */
void removeMicrophone(std::span<float> response, std::span<const kavritoolbox::targetBreakPointS> calibration,
                      unsigned sampleRate);

} // namespace analysis
