/*
 * Lays out in samples what was played at a position: the constructor checks the stimulus settings
 * that the header's offsets build on, and samplesIn turns durations into samples at the same play
 * rate.
 */
#include "SweepSequence.h"

#include "dsp/ToolboxFailure.h"
#include "toolbox/SampleRates.h"

namespace analysis
{

namespace
{

/** Keeps a mistyped setting from sizing a buffer. */
constexpr double longestDurationMs = 60'000;

} // namespace

SweepSequence::SweepSequence(const kavri::MultiChannelMeasurement& measurement, unsigned playRate)
    : stimulus(measurement.Stimulus),
      channels(measurement.nbrOfChannels),
      repeatsFirst(measurement.isAsync),
      sampleRate(playRate)
{
    // The checks come before the view is taken, since first() on a shorter signal is undefined.
    require(measurement.stimulusSignal != nullptr && measurement.stimulusSignal->size() >= stimulus.length &&
                stimulus.length > 0 && stimulus.iterations > 0 && channels > 0,
            ERR_CODE::REC2IMP_INVALID_INPUT);
    sweep = Signal(*measurement.stimulusSignal).first(stimulus.length);
}

std::ptrdiff_t SweepSequence::samplesIn(double milliseconds) const
{
    return kavritoolbox::samplesIn(static_cast<float>(std::min(milliseconds, longestDurationMs)),
                                   static_cast<int>(sampleRate));
}

} // namespace analysis
