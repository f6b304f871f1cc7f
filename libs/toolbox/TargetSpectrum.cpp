/*
 * Turns a measured power spectrum into its ratio to a target. The target is rendered from the
 * measurement and the parameters, then lowered by the roll-offs that are on, and the spectrum is
 * divided by it. Last, the ratio is eased in from 1 at each limit that has no roll-off. What can
 * throw happens before the division, so the spectrum is still intact when an error is returned.
 */
#include "toolbox/TargetSpectrum.h"

#include "toolbox/InterpolationException.h"
#include "toolbox/SampleRates.h"
#include "toolbox/detail/TargetCurve.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minBins = 3;
constexpr float minRolledOffPower = 1e-15f;
constexpr double quarterOctave = 1.189207115002721;

enum class Pass
{
    high,
    low
};

bool isValid(const targetParamS& params, int sampleRate)
{
    const auto isInBand = [=](float hz) { return hz >= 0 && hz <= 0.5f * sampleRate; };
    const auto isValidPoint = [&](const auto& point) { return isInBand(point.freq) && std::isfinite(point.gain); };

    // A corner is checked only if its roll-off is on, so a stale value in an unused one does no
    // harm. NaN limits fail the comparisons.
    return params.lowLimitHz > 0 && params.lowLimitHz < params.highLimitHz && isInBand(params.highLimitHz) &&
           (!params.HPSlopeOn || isInBand(params.f_HP)) && (!params.LPSlopeOn || isInBand(params.f_LP)) &&
           std::ranges::all_of(params.tgtBreakPoints, isValidPoint);
}

/** Applies a bilinear Butterworth filter of half the order twice, by the closed form of its power response. */
void rollOff(std::span<float> target, Pass pass, int order, double cornerHz, int sampleRate)
{
    // An order of 0 or 1 gives no poles and leaves the target as it is.
    const int poleCount = order / 2;
    const double corner = std::tan(std::numbers::pi * cornerHz / sampleRate);
    // Starts at 1 because bin 0 has a frequency of 0, by which the high pass would divide.
    for (std::size_t bin = 1; poleCount > 0 && bin < target.size(); ++bin)
    {
        const double frequency = std::tan(std::numbers::pi * bin / (2 * target.size()));
        const double intoStopBand = pass == Pass::high ? corner / frequency : frequency / corner;
        // At the corner the ratio is 1, so the power is 0.5 and its square 0.25, about -6 dB. With
        // an order of 4, a ratio of 2 gives 1 / 17, squared about -24.6 dB.
        const double power = 1 / (1 + std::pow(intoStopBand, 2.0 * poleCount));
        target[bin] *= static_cast<float>(power * power);
    }
}

/** Lets the ratio grow out of 1 over a quarter octave, so that the correction does not begin with a step. */
void blend(float& ratio, std::size_t binsFromLimit, std::size_t width)
{
    // A width of 4 gives weights of about 0.15, 0.5, 0.85 and 1, so the last blended bin already
    // has its full ratio.
    const double weight = 0.5 * (1 - std::cos(std::numbers::pi * (binsFromLimit + 1) / width));
    ratio = static_cast<float>(1 + (ratio - 1.0) * weight);
}

void blendAbove(std::span<float> ratio, std::size_t limitBin)
{
    // Limit bin 100 gives 18 bins, 100 to 117. Below bin 6 the width is 0 and nothing is blended.
    const auto width = static_cast<std::size_t>(quarterOctave * limitBin - limitBin);
    for (std::size_t k = 0; k < width && limitBin + k < ratio.size(); ++k)
        blend(ratio[limitBin + k], k, width);
}

void blendBelow(std::span<float> ratio, std::size_t limitBin)
{
    // Limit bin 100 gives 15 bins, 99 down to 85. The width stays below limitBin, so the index
    // cannot wrap around.
    const auto width = static_cast<std::size_t>(limitBin - limitBin / quarterOctave);
    for (std::size_t k = 0; k < width; ++k)
        blend(ratio[limitBin - 1 - k], k, width);
}
} // namespace

ERR_CODE targetParams2Spectrum(std::span<float> spectrum, const targetParamS& params, int sampleRate)
try
{
    if (spectrum.size() < minBins || !isSupportedSampleRate(sampleRate) || !isValid(params, sampleRate))
        return TARGETPARAMS2SPECTRUM_INVALID_INDATA;

    auto target = renderTargetCurve(spectrum, params, sampleRate);
    if (params.HPSlopeOn)
        rollOff(target, Pass::high, params.HPorder, params.f_HP, sampleRate);
    if (params.LPSlopeOn)
        rollOff(target, Pass::low, params.LPorder, params.f_LP, sampleRate);

    // The floor prevents division by zero, and with a roll-off on it also bounds how far a nearly
    // silent target can raise the ratio.
    const float minPower = params.HPSlopeOn || params.LPSlopeOn ? minRolledOffPower : std::numeric_limits<float>::min();
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin)
        spectrum[bin] /= std::max(target[bin], minPower);

    const double binWidthHz = 0.5 * sampleRate / (spectrum.size() - 1);
    // A roll-off keeps the ratio away from 1 beyond its limit, so easing towards 1 on that side
    // would itself make a step.
    if (!params.HPSlopeOn)
        blendAbove(spectrum, std::lround(params.lowLimitHz / binWidthHz));
    if (!params.LPSlopeOn)
        blendBelow(spectrum, std::lround(params.highLimitHz / binWidthHz));
    return OK;
}
catch (const InterpolationException&)
{
    return TARGETPARAMS2SPECTRUM_INVALID_INDATA;
}
catch (const std::bad_alloc&)
{
    return TARGETPARAMS2SPECTRUM_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
