#pragma once

#include "Signals.h"

#include "model/MultiChannelMeasurement.h"

namespace analysis
{

/** What was played at a position: each channel's sweeps in turn, and with `repeatsFirst` the first channel's again. */
struct SweepSequence
{
    /** Throws ToolboxFailure for a measurement that no longer has its stimulus. */
    SweepSequence(const kavri::MultiChannelMeasurement& measurement, unsigned playRate);

    std::ptrdiff_t period() const { return std::ptrdiff_t{stimulus.length} + stimulus.silence; }
    std::ptrdiff_t startOf(unsigned channel) const { return period() * stimulus.iterations * channel; }
    std::ptrdiff_t length() const { return startOf(channels + (repeatsFirst ? 1 : 0)); }

    /** A duration in samples of the play rate. */
    std::ptrdiff_t samplesIn(double milliseconds) const;

    kavri::MultiChannelMeasurement::SStimulusParameters stimulus;
    Signal sweep;
    unsigned channels;
    bool repeatsFirst;
    unsigned sampleRate;
};

} // namespace analysis
