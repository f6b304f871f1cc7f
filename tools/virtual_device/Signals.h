#pragma once

#include "Samples.h"

namespace virtual_device
{

enum class Signal
{
    sweep,
    noise,
    subwooferSweep
};

/** One period of the measuring sweep; lengths are in samples. */
struct Sweep
{
    Sweep(double seconds, int sampleRate);

    double startHz = 10;
    double endHz;
    double fadeOutHz = 300;
    int length;
    int silence;
};

/** What a loudspeaker plays in one turn. Throws std::invalid_argument when it cannot be made at this rate or length. */
Samples makeSignal(Signal signal, double sweepSeconds, int sampleRate);

} // namespace virtual_device
