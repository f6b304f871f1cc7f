/*
 * Finds the zeros that a time correction filter should treat, and whether the response is
 * inverted. The impulses are reduced to one shortened, smoothed response, whose excess-phase zeros
 * are then searched. The sign is determined from the complete list of zeros, so that step must
 * come before any are discarded. The remaining zeros are thinned by frequency and radius and
 * finally pruned against the original impulses. Each step stops the chain by returning its error
 * code.
 */
#include "toolbox/TimeCorrection.h"

#include "toolbox/AllPass.h"
#include "toolbox/Arrays.h"
#include "toolbox/CrossCorrelation.h"
#include "toolbox/FftFilter.h"
#include "toolbox/FftSize.h"
#include "toolbox/HalfWindow.h"
#include "toolbox/MinimumPhase.h"
#include "toolbox/SampleRates.h"
#include "toolbox/detail/ComplexSmoothing.h"
#include "toolbox/detail/RootSearch.h"
#include "toolbox/detail/StartTruncation.h"
#include "toolbox/detail/ZeroPruning.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minImpulseSamples = 1024;
constexpr int minFilterSamples = 10;
constexpr float analysedMs = 200;
constexpr float subwooferBandHz = 400;
constexpr float fullRangeBandHz = 2000;

constexpr int modelSamples = 8192;
constexpr float modelToleranceDb = 70;

/** A zero is worth correcting when its ringing falls by at least 10 dB in 10 ms. */
constexpr float minDecayDbPerSecond = 1000;

// The order matters: impulses[0] is read only after the set has passed the length test. At 48 kHz
// a filter of 0.2 ms just passes, with 10 samples.
bool isValid(ImpulseSet impulses, int sampleRate, float filterLengthMs)
{
    return haveCommonLength(impulses, minImpulseSamples) && isSupportedSampleRate(sampleRate) &&
           samplesIn(filterLengthMs, sampleRate) >= minFilterSamples &&
           preRingingLength(filterLengthMs, sampleRate) < std::ssize(impulses[0]);
}

ERR_CODE averageEarlyParts(ImpulseSet impulses, int sampleRate, Vector<float>& average)
{
    std::vector<std::span<const float>> earlyParts;
    // At 48 kHz this keeps up to 9600 samples. The impulses have a common length, so the shortened
    // parts do too.
    for (const auto impulse : impulses)
        earlyParts.push_back(impulse.first(std::min<std::size_t>(impulse.size(), samplesIn(analysedMs, sampleRate))));
    return impAvg(earlyParts, average);
}

/** What the positions have in common, from the direct sound on, which begins at `start`. */
ERR_CODE extractCommonResponse(ImpulseSet impulses, int sampleRate, const TimeCorrectionOptions& options,
                               Vector<float>& response, std::size_t& start)
{
    if (const ERR_CODE error =
            averageEarlyParts(options.onlyFirst ? impulses.first(1) : impulses, sampleRate, response))
        return error;
    // Cuts `response` in place and reports the position in `start`, which the caller needs later
    // because the original impulses stay uncut.
    if (const ERR_CODE error = options.isSubwoofer ? truncImpStartToLevelUsingFilteredCopy(response, sampleRate, start)
                                                   : truncImpStartLevel(response, start))
        return error;
    if (const ERR_CODE error =
            fir1CplxSmooth(response, sampleRate, options.isSubwoofer ? subwooferBandHz : fullRangeBandHz))
        return error;

    // Unlike the steps above, whose codes are passed on, a failure here gets a code of its own.
    const bool faded = applyHalfWindow(response, static_cast<int>(response.size() / 4)) == OK;
    return faded ? OK : EXCESSPHASEZEROSFORTIMECORRFILTER_WINDOWING_FAILED;
}

/** Rebuilds the response from its minimum-phase part and the all-pass of the zeros. All that can differ is the sign. */
ERR_CODE detectInversion(std::span<const float> response, const ZeroList& zeros, int sampleRate, float fadeMs,
                         bool& isInverted)
{
    Vector<float> allPass, minimumPhase, correlation;
    if (const ERR_CODE error =
            apZeros2Imp(zeros, allPass, 2 * modelSamples, sampleRate, false, fadeMs, modelToleranceDb))
        return error;
    if (const ERR_CODE error = imp2MinPhase(response, minimumPhase, modelSamples))
        return error;

    // A view into allPass, so the filtering below overwrites the first half of that vector and
    // leaves the complete model in it.
    const auto model = std::span(allPass).first(modelSamples);
    if (const ERR_CODE error = fftFiltInPlace(model, minimumPhase))
        return error;

    // Two signals of n and m samples overlap at n + m - 1 lags, so this length has room for them
    // all.
    const int allLags = nextFastFftSize(static_cast<int>(response.size()) + modelSamples);
    if (const ERR_CODE error = xcorr(response, model, correlation, allLags))
        return error;

    // A response equal to the negated model has its strongest correlation below zero.
    isInverted = correlation[indexOfPeakAbs(correlation)] < 0;
    return OK;
}

void discardRootsAbove(ZeroList& zeros, float hz, int sampleRate)
{
    // The angle is a share of half the sample rate: 400 Hz at 48 kHz is about 0.0167.
    std::erase_if(zeros, [=](const auto& zero) { return zero.normAngle > hz / (0.5 * sampleRate); });
}

void discardRootsInsideRadius(ZeroList& zeros, float radius)
{
    std::erase_if(zeros, [=](const auto& zero) { return zero.radius < radius; });
}
} // namespace

ERR_CODE excessPhaseZerosForTimeCorrFilter(ImpulseSet impulses, int sampleRate, const TimeCorrectionOptions& options,
                                           ZeroList& zeros, bool& reverseSign)
try
{
    // Set before the checks so that the caller has a defined value even when the input is refused.
    reverseSign = false;
    if (!isValid(impulses, sampleRate, options.filterLengthMs))
        return EXCESSPHASEZEROSFORTIMECORRFILTER_INVALID_INPUT;

    Vector<float> response;
    std::size_t start = 0;
    if (const ERR_CODE error = extractCommonResponse(impulses, sampleRate, options, response, start))
        return error;
    if (const ERR_CODE error = excessPhaseRoots(response, zeros))
        return error;
    if (const ERR_CODE error = detectInversion(response, zeros, sampleRate, options.winLengthMs, reverseSign))
        return error;

    if (options.isSubwoofer)
        discardRootsAbove(zeros, subwooferBandHz, sampleRate);
    // A radius r changes the level by 20 log10(r) dB per sample. At 48 kHz, 1000 dB per second is
    // about 0.0208 dB per sample, a radius of about 1.0024, and zeros closer to the unit circle
    // than that are dropped.
    discardRootsInsideRadius(zeros, std::pow(10.0f, minDecayDbPerSecond / 20 / sampleRate));
    return pruneZeros(zeros, impulses, start, sampleRate, options);
}
catch (const std::bad_alloc&)
{
    return EXCESSPHASEZEROSFORTIMECORRFILTER_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
