/*
 * Designs correction filters from measured impulse responses. The power spectrum is averaged,
 * smoothed, combined with the target and inverted into one magnitude correction, which is then
 * shared by the requested sample rates. For each rate the correction is cut or extended, turned
 * into a minimum-phase impulse response and faded out. Spectra stay in units of power until the
 * square root at the end of turnPowerIntoCorrection, since the limiter before it is told to expect
 * power.
 */
#include "toolbox/MagnitudeDesign.h"

#include "toolbox/FftSize.h"
#include "toolbox/HalfWindow.h"
#include "toolbox/MinimumPhase.h"
#include "toolbox/OctaveSmoothing.h"
#include "toolbox/SampleRates.h"
#include "toolbox/SoftClip.h"
#include "toolbox/Spectrum.h"
#include "toolbox/TargetSpectrum.h"

#include <cmath>
#include <limits>
#include <ranges>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minImpulseSamples = 16;
constexpr int transformSeconds = 2;
constexpr float minFilterMs = 1;
constexpr float maxFilterMs = 1000 * transformSeconds;
constexpr float fadeOutMs = 25;

constexpr float smoothingOctaves = 0.125f;
constexpr float minPower = std::numeric_limits<float>::epsilon();

constexpr float boostKneeStartDb = 7;
constexpr float boostKneeEndDb = 14;
constexpr float maxBoostDb = 10;

/** The bins are half a hertz apart at every rate. */
int binCountAt(int sampleRate)
{
    return nextFastFftSize(transformSeconds * sampleRate) / 2 + 1;
}

ERR_CODE measureSmoothedPower(ImpulseSet impulses, int sampleRate, Vector<float>& power)
{
    if (const ERR_CODE error = impsPowerSpectrum(impulses, power, binCountAt(sampleRate), true))
        return error;
    if (const ERR_CODE error = octMagnSmooth(power, smoothingOctaves))
        return error;

    // Smoothing comes first, so the floor applies to the final values. It keeps silent bands off
    // zero before the spectrum is inverted.
    for (float& value : power)
        value = std::max(value, minPower);
    return OK;
}

ERR_CODE turnPowerIntoCorrection(std::span<float> spectrum, const targetParamS& target, int sampleRate)
{
    if (const ERR_CODE error = targetParams2Spectrum(spectrum, target, sampleRate))
        return error;

    // From here on large values mean boost, which is why the limiter has to run after this step
    // and not before. The limit of 10 dB is a power ratio of 10, and the square root below makes
    // that a gain of about 3.16.
    for (float& value : spectrum)
        value = 1 / value;
    if (const ERR_CODE error = softClipSpectrum(spectrum, "pwr", boostKneeStartDb, boostKneeEndDb, maxBoostDb))
        return error;

    for (float& value : spectrum)
        value = std::sqrt(value);
    return OK;
}

/** Cuts the spectrum off at a lower rate, and continues its last value at a higher one. */
ERR_CODE changeSpectrumSampleRate(std::span<const float> spectrum, int newRate, Vector<float>& out)
{
    if (!isSupportedSampleRate(newRate))
        return CHANGESPECTRUMSAMPLERATE_INVALID_INPUT;
    if (!out.assign(nullptr, binCountAt(newRate)))
        return CHANGESPECTRUMSAMPLERATE_MEM_ALLOC_ERROR;

    // Copying bin by bin keeps the frequencies in place because the bin spacing does not depend on
    // the rate. Going from 48 to 96 kHz, the bins above 24 kHz repeat the last one. The input must
    // not be empty, as back() is read in either case.
    float* const rest = std::copy_n(spectrum.begin(), std::min(spectrum.size(), out.size()), out.begin());
    std::fill(rest, out.end(), spectrum.back());
    return OK;
}

ERR_CODE designFilter(std::span<const float> correction, int filterRate, float lengthMs, Vector<float>& filter)
{
    Vector<float> magnitude;
    if (const ERR_CODE error = changeSpectrumSampleRate(correction, filterRate, magnitude))
        return error;
    // Keeps just the start of the minimum-phase response; the fade that follows smooths the edge
    // where it is cut off.
    if (const ERR_CODE error = magn2MinPhase(magnitude, filter, samplesIn(lengthMs, filterRate)))
        return error;
    return applyHalfWindow(filter, samplesIn(fadeOutMs, filterRate));
}
} // namespace

ERR_CODE designMinPhaseFilters(ImpulseSet impulses, int sampleRate, const targetParamS& target,
                               std::map<unsigned, Vector<float>>& filters, float filterLengthMs)
try
{
    // The length test is written as a negated range so that NaN is refused as well.
    if (!haveCommonLength(impulses, minImpulseSamples) || !isSupportedSampleRate(sampleRate) || filters.empty() ||
        !(filterLengthMs >= minFilterMs && filterLengthMs <= maxFilterMs))
        return DESIGNMINPHASEFILTERS_INVALID_INPUT;

    Vector<float> spectrum;
    if (const ERR_CODE error = measureSmoothedPower(impulses, sampleRate, spectrum))
        return error;
    if (const ERR_CODE error = turnPowerIntoCorrection(spectrum, target, sampleRate))
        return error;

    // Results gather in a separate map, so an error at one rate leaves the caller's map as it was,
    // including the filters already in it.
    std::map<unsigned, Vector<float>> designed;
    for (const unsigned rate : std::views::keys(filters))
        if (const ERR_CODE error = designFilter(spectrum, static_cast<int>(rate), filterLengthMs, designed[rate]))
            return error;

    filters = std::move(designed);
    return OK;
}
catch (const std::bad_alloc&)
{
    return DESIGNMINPHASEFILTERS_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
