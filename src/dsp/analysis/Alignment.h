#pragma once

#include "SweepSequence.h"

namespace analysis
{

/** Checks a recording and brings it onto the playback device's clock.

    The result begins "StartPointSafetyMarginMs" before the first channel's sweep, so that the response of a nearer
    loudspeaker is not cut.
*/
Samples alignRecording(Signal recording, unsigned captureRate, const SweepSequence& sequence);

} // namespace analysis
