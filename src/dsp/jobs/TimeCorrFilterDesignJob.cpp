/*
 * Prepares the request from which a channel's time correction FIRs are made later. It fills in
 * lengths, rates and tolerance, lets the toolbox find the excess phase zeros, and stores the
 * request in the channel's serverInputData. FinalizeTimeCorrFilterJob collects these for all
 * channels, so this job has to finish for each of them first.
 */
#include "TimeCorrFilterDesignJob.h"

#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "dsp/analysis/Spectra.h"
#include "dsp/design/ChannelResponses.h"
#include "dsp/design/FilterSizes.h"
#include "dsp/design/TimeCorrectionFirs.h"
#include "toolbox/TimeCorrection.h"

namespace
{

// The window length as a part of the filter length.
constexpr float fadeShare = 0.1f;

/** The correction is tried on the responses themselves, so it has to be well shorter than they are. */
constexpr float longestShareOfResponse = 0.5f;

} // namespace

ERR_CODE TimeCorrFilterDesignJob::runChannel(unsigned channel)
{
    const ChannelResponses responses(document, channel);
    const auto info = document.getChannelInfo(channel);
    // Taken from the first position's response, which stands for the others.
    const float responseMs =
        1000 * static_cast<float>(responses.impulses.front().size()) / static_cast<float>(responses.sampleRate);

    TimeCorrectionRequest request;
    request.desiredSampleRates = document.getProcessingSampleRates();
    request.sampleRate = responses.sampleRate;
    // A response of 48000 samples at 48000 Hz lasts 1000 ms and allows 500 ms at most. If the
    // wanted length is 800 ms, 500 ms are used, with a window of 50 ms.
    request.filterLengthMs = std::min(timeCorrectionLengthMs(document), longestShareOfResponse * responseMs);
    request.winLengthMs = fadeShare * request.filterLengthMs;
    request.magnDistThreshold = static_cast<float>(settings::allPassToleranceDb.get());
    request.isValid = true;

    // Without zeros the correction is a pure delay, which keeps a channel without equalisation in step.
    if (!info.isNoEq)
        check(kavritoolbox::excessPhaseZerosForTimeCorrFilter(
            analysis::viewsOf(responses.impulses), static_cast<int>(responses.sampleRate),
            {.filterLengthMs = request.filterLengthMs,
             .magnTolDb = request.magnDistThreshold,
             .winLengthMs = request.winLengthMs,
             .onlyFirst = settings::timeCorrFromFirstImpulseOnly.get(),
             .isSubwoofer = info.isSubwoofer},
            request.excessPhaseZeros, request.reverseSign));

    const juce::ScopedLock locked(document.lock);
    // The finalizing job compares the stored request with the one it sent, and drops its answer
    // for this channel if they differ.
    document.set(document.getChannelFilters(channel)->serverInputData, request);
    return ERR_CODE::OK;
}
