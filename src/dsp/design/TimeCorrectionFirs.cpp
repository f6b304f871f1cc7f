/*
 * Builds a channel's time correction FIRs from the zeros in its request, one for each desired
 * rate. makeTimeCorrectionFirs checks the request, then makeFir resamples the zeros, turns them
 * into taps and applies the polarity. A failure at one rate throws, so the caller gets all rates
 * or none.
 */
#include "TimeCorrectionFirs.h"

#include "dsp/ToolboxFailure.h"
#include "toolbox/AllPass.h"
#include "toolbox/SampleRates.h"

#include <cmath>

namespace
{

constexpr float longestFilterMs = 1000;

analysis::Samples makeFir(const TimeCorrectionRequest& request, unsigned sampleRate)
{
    // Resampling changes the zeros in place, so each rate starts from a fresh copy at the
    // request's own rate.
    auto zeros = request.excessPhaseZeros;
    require(kavritoolbox::resampleExcessPhaseZeros(zeros, request.sampleRate, sampleRate),
            ERR_CODE::APZEROSTOIMPULSERESPONSES_RESAMPLEEXCESSPHASEZEROS_FAILED);

    // The zeros were chosen to meet the tolerance at the measured rate; at another one they may just miss it.
    analysis::Samples fir;
    const auto result =
        kavritoolbox::apZeros2Imp(zeros, fir, static_cast<int>(timeCorrectionTaps(request, sampleRate)),
                                  static_cast<int>(sampleRate), true, request.winLengthMs, request.magnDistThreshold);
    // A NaN or infinite tap shows up in the energy, so one test covers the whole filter.
    require((result == ERR_CODE::OK || result == ERR_CODE::APZEROS2IMP_MAGNITUDE_DEVIATION_TOLERANCE_EXCEEDED) &&
                std::isfinite(analysis::energy(fir)),
            ERR_CODE::APZEROSTOIMPULSERESPONSES_AP_ZEROS_TO_IMP_FAILED);

    if (request.reverseSign)
        analysis::scale(fir, -1);
    return fir;
}

} // namespace

std::size_t timeCorrectionTaps(const TimeCorrectionRequest& request, unsigned sampleRate)
{
    // For example, 100 ms at 48000 Hz come to 4800 taps.
    return static_cast<std::size_t>(kavritoolbox::samplesIn(request.filterLengthMs, static_cast<int>(sampleRate)));
}

FirsByRate makeTimeCorrectionFirs(const TimeCorrectionRequest& request)
{
    require(request.isValid && request.filterLengthMs <= longestFilterMs,
            ERR_CODE::APZEROSTOIMPULSERESPONSES_INVALID_INPUT);

    FirsByRate firs;
    for (const unsigned rate : request.desiredSampleRates)
        firs[rate] = makeFir(request, rate);
    return firs;
}
