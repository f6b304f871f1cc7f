/*
 * Aligns the new measurement's recording, using the playback and capture rates, and leaves it in
 * the shared context for RecToImpJob. Without a recording it stops with CHECKREC_INVALID_INPUT.
 */
#include "TimeDistCorrJob.h"

#include "dsp/analysis/Alignment.h"

ERR_CODE TimeDistCorrJob::run()
{
    const auto& measurement = *context->measurement;
    if (measurement.recording == nullptr)
        return ERR_CODE::CHECKREC_INVALID_INPUT;

    const auto [playRate, captureRate] = [this]
    {
        const juce::ScopedLock locked(document.lock);
        return std::pair(document.srPlay, document.srCapture);
    }();

    context->alignedRecording =
        analysis::alignRecording(measurement.recording->getCaptured(), captureRate, {measurement, playRate});
    return ERR_CODE::OK;
}
