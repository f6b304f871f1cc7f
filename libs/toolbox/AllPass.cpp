#include "toolbox/AllPass.h"

#include "toolbox/FftSize.h"
#include "toolbox/HalfWindow.h"
#include "toolbox/SampleRates.h"
#include "toolbox/Spectrum.h"
#include "toolbox/detail/Biquad.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace kavritoolbox
{
namespace
{
constexpr int minSamples = 16;
constexpr double minStrongRadius = 1 / 0.9;
constexpr double maxFillerRadius = 4;

Biquad allPassWith(const cplxZeroPolarForm& zero)
{
    const double pole = 1 / zero.radius;
    if (zero.normAngle == 1)
        return {pole, 1, 0, pole, 0};
    if (zero.normAngle == 0)
        return {pole, -1, 0, -pole, 0};

    const double middle = -2 * pole * std::cos(zero.normAngle * std::numbers::pi);
    return {pole * pole, middle, 1, middle, pole * pole};
}

void scaleToUnitEnergy(std::span<float> samples)
{
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    if (energy <= 0)
        return;

    const auto scale = static_cast<float>(1 / std::sqrt(energy));
    for (float& sample : samples)
        sample *= scale;
}

ERR_CODE checkFlatness(std::span<const float> response, float toleranceDb)
{
    Vector<float> levelsDb;
    if (const ERR_CODE error =
            imp2Spectrum(response, levelsDb, nextFastFftSize(static_cast<int>(response.size())), true, true))
        return error;

    const bool isFlat = std::ranges::all_of(levelsDb, [=](float db) { return std::abs(db) <= toleranceDb; });
    return isFlat ? OK : APZEROS2IMP_MAGNITUDE_DEVIATION_TOLERANCE_EXCEEDED;
}

bool isSupportedRate(double rate)
{
    return std::ranges::find(supportedSampleRates, std::trunc(rate)) != supportedSampleRates.end();
}

/** Spreads zeros evenly from the highest one up to the Nyquist frequency. */
void fillUpToNyquist(ZeroList& zeros, long count)
{
    if (count < 1)
        return;

    const double top = std::max(0.0, std::ranges::max(zeros, {}, &cplxZeroPolarForm::normAngle).normAngle);
    const double step = (1 - top) / count;
    const double radius = std::min(1 + std::numbers::pi * step, maxFillerRadius);
    for (long k = 1; k <= count; ++k)
        zeros.push_back({k < count ? top + k * step : 1.0, radius});
}
} // namespace

ERR_CODE apZeros2Imp(std::span<const cplxZeroPolarForm> zeros, Vector<float>& out, int length, int sampleRate,
                     bool reverse, float fadeMs, float toleranceDb)
{
    const int fadeLength = samplesIn(fadeMs, sampleRate);
    if (length < minSamples || !isSupportedSampleRate(sampleRate) || fadeLength >= length)
        return APZEROS2IMP_INVALID_INPUT;

    Vector<float> response;
    if (!response.assign(nullptr, length))
        return APZEROS2IMP_MEM_ALLOC_ERR;

    response[0] = 1;
    if (!zeros.empty())
    {
        for (const auto& zero : zeros)
            allPassWith(zero).apply(response);

        // A fade too short to apply is simply left out.
        applyHalfWindow(response, fadeLength);
        scaleToUnitEnergy(response);
    }
    if (reverse)
        std::ranges::reverse(response);

    out = std::move(response);
    return checkFlatness(out, toleranceDb);
}

bool resampleExcessPhaseZeros(ZeroList& zeros, double fromRate, double toRate)
{
    if (!isSupportedRate(fromRate) || !isSupportedRate(toRate))
        return false;

    const auto strongCount =
        std::ranges::count_if(zeros, [](const auto& zero) { return zero.radius > minStrongRadius; });
    const double ratio = fromRate / toRate;
    for (auto& zero : zeros)
        zero = {zero.normAngle * ratio, std::pow(zero.radius, ratio)};

    if (toRate < fromRate)
        std::erase_if(zeros, [](const auto& zero) { return zero.normAngle > 1; });
    else
        fillUpToNyquist(zeros, std::lround((toRate - fromRate) * strongCount / fromRate));
    return true;
}
} // namespace kavritoolbox
