/*
 * Computes an exponential sine sweep in closed form, optionally fades its end, and leaves the
 * requested silence behind it. The signal is built in a local buffer that replaces out at the end,
 * so errors leave the caller's data alone.
 */
#include "toolbox/LogSweep.h"

#include "toolbox/HalfWindow.h"
#include "toolbox/SampleRates.h"

#include <cmath>
#include <numbers>

namespace kavritoolbox
{
namespace
{
constexpr int minSweepSamples = 8;
constexpr int maxSweepSeconds = 20;
constexpr double minStartHz = 0.1;
constexpr double negligibleFadeHz = 1;

bool isValidBand(int sampleRate, double f1, double f2, double fadeHz)
{
    // A fade of 1 Hz or less is not applied, so it needs no room in the band.
    const bool fadeFits = fadeHz <= negligibleFadeHz || f2 - fadeHz >= f1;
    return f1 >= minStartHz && f1 < f2 && f2 <= 0.5 * sampleRate && fadeFits;
}
} // namespace

ERR_CODE generateLogSweep(Vector<float>& out, int sweepLength, int silenceLength, int sampleRate, double f1, double f2,
                          double fadeHz)
{
    if (!isSupportedSampleRate(sampleRate) || !isValidBand(sampleRate, f1, f2, fadeHz) ||
        sweepLength < minSweepSamples || sweepLength > maxSweepSeconds * sampleRate || silenceLength < 0)
        return GENERATELOGSWEEP_INVALID_INPUT;

    Vector<float> stimulus;
    if (!stimulus.assign(nullptr, static_cast<std::size_t>(sweepLength) + silenceLength))
        return GENERATELOGSWEEP_MEM_ALLOC_ERR;

    const auto sweep = std::span(stimulus).first(sweepLength);
    const double logSpan = std::log(f2 / f1);
    const double phaseScale = 2 * std::numbers::pi * f1 * sweepLength / (sampleRate * logSpan);
    // The exponent runs from 0 to logSpan, so the frequency grows by f2 / f1 over the sweep. expm1
    // keeps the small phases at the start accurate, and the first sample is exactly 0.
    for (int i = 0; i < sweepLength; ++i)
        sweep[i] = static_cast<float>(std::sin(phaseScale * std::expm1(i * logSpan / (sweepLength - 1))));

    if (fadeHz > negligibleFadeHz)
    {
        // Inverts the sweep's law to find when it passes f2 - fadeHz. From 100 to 1600 Hz with a
        // fade of 800 Hz, that is log 8 / log 16 = 0.75 of the way: 48000 samples fade over the
        // last 12000. A stretch below two samples makes applyHalfWindow refuse, and the call
        // fails.
        const auto fadeStart = static_cast<int>(std::lround(sweepLength * std::log((f2 - fadeHz) / f1) / logSpan));
        if (const ERR_CODE error = applyHalfWindow(sweep, sweepLength - fadeStart))
            return error;
    }

    out = std::move(stimulus);
    return OK;
}
} // namespace kavritoolbox
