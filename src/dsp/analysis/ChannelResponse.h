#pragma once

#include "SweepSequence.h"

namespace analysis
{

/** One channel's response from an aligned recording: the direct sound 5 ms in, and the pass band at 0 dB. */
kavri::ChannelMeasurement measureChannel(Signal alignedRecording, const SweepSequence& sequence, unsigned channel,
                                         std::span<const kavritoolbox::targetBreakPointS> microphone);

} // namespace analysis
