/*
 * Smooths the late part of an impulse with a low-pass whose cut-off falls as time passes. The
 * entry point locates the arrival, derives the start and stop of the narrowing from it, and
 * replaces the impulse only after the whole result is computed. For each later sample a windowed
 * sinc is designed and applied centred on that sample, so the smoothing adds no delay. All filters
 * share one tap buffer, of which a growing part is in use.
 */
#include "toolbox/detail/ComplexSmoothing.h"

#include "toolbox/Arrays.h"
#include "toolbox/SampleRates.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace kavritoolbox
{
namespace
{
constexpr float pi = std::numbers::pi_v<float>;
constexpr std::size_t minSamples = 128;
constexpr float arrivalShareOfPeak = 0.95f;
constexpr float narrowingStartMs = 1.5f;
constexpr float narrowingStopMs = 10;
constexpr float filterPeriods = 4;

/** A parabola with one correction, within 0.001 of the cosine from 0 to 2 pi: enough for a window. */
float fastCosine(float angle)
{
    constexpr float correction = 0.225f;
    const float shifted = angle + pi / 2;
    // Folds the shifted angle back into -pi to pi, the only range where the parabola follows the
    // sine.
    const float x = shifted > pi ? shifted - 2 * pi : shifted;
    const float parabola = 4 / pi * x - 4 / (pi * pi) * x * std::abs(x);
    return correction * (parabola * std::abs(parabola) - parabola) + parabola;
}

/** A Hamming-windowed sinc of odd length with unit gain at 0 Hz; the cut-off is in radians per sample. */
void designLowPass(std::span<float> taps, float cutOff)
{
    const int middle = static_cast<int>(taps.size() / 2);
    for (int k = 0; k <= 2 * middle; ++k)
    {
        const float sinc = k == middle ? cutOff : std::sin(cutOff * (k - middle)) / (k - middle);
        taps[k] = sinc * (0.54f - 0.46f * fastCosine(pi * k / middle));
    }

    // Windowing and cutting the sinc change its sum, so the taps are scaled to leave 0 Hz
    // untouched at every length.
    const float sum = std::accumulate(taps.begin(), taps.end(), 0.0f);
    for (float& tap : taps)
        tap /= sum;
}

float filterAt(std::span<const float> signal, std::size_t centre, std::span<const float> taps)
{
    // The centre must be at least half a filter from the beginning. Past the end, the signal
    // counts as silence.
    const auto covered = signal.subspan(centre - taps.size() / 2);
    return std::inner_product(taps.begin(), taps.begin() + std::min(taps.size(), covered.size()), covered.begin(),
                              0.0f);
}

/** The cut-off falls from the Nyquist frequency at `start` to the final one at `stop` as a power of the time. */
Vector<float> narrow(std::span<const float> impulse, std::size_t start, std::size_t stop, int sampleRate,
                     float finalCutOffHz)
{
    // At 48000 Hz and a final cut-off of 400 Hz this is 480, made odd as 479 so that the filter
    // has a middle tap.
    const auto longest = static_cast<std::size_t>(std::ceil(sampleRate / finalCutOffHz * filterPeriods));
    // Chosen so that the cut-off reaches its final share of Nyquist at stop. With 409 as the base
    // and a share of 1/60 it is about -0.68, and the first filtered sample, with base 2, gets 0.62
    // of Nyquist.
    const float exponent =
        std::log(finalCutOffHz / (0.5f * sampleRate)) / std::log(static_cast<float>(stop - start + 1));

    Vector<float> narrowed(impulse);
    Vector<float> tapStorage(longest % 2 == 0 ? longest - 1 : longest);
    std::span<float> taps;
    for (std::size_t t = start + 1; t < impulse.size(); ++t)
    {
        // Half the filter never exceeds the distance from start, so no filter reaches back to
        // samples before it.
        const std::size_t length = std::min(tapStorage.size(), 2 * (t - start) + 1);
        if (t < stop || length != taps.size())
        {
            taps = std::span(tapStorage).first(length);
            designLowPass(taps, pi * std::pow(static_cast<float>(t - start + 1), exponent));
        }
        // Reads the untouched input, since filtering already smoothed samples would smooth them
        // again.
        narrowed[t] = filterAt(impulse, t, taps);
    }
    return narrowed;
}
} // namespace

ERR_CODE fir1CplxSmooth(Vector<float>& impulse, int sampleRate, float finalCutOffHz)
try
{
    const auto arrival = firstIndexReaching(impulse, arrivalShareOfPeak);
    if (!arrival)
        return FIR1CPLXSMOOTH_COULD_NOT_FIND_MAX_ERR;
    // A cut-off of at most half the rate also guarantees a longest filter of at least seven taps.
    if (impulse.size() < minSamples || !isSupportedSampleRate(sampleRate) || finalCutOffHz > 0.5f * sampleRate)
        return FIR1CPLXSMOOTH_INVALID_INPUT;

    const auto afterArrival = [&](float ms)
    { return *arrival + static_cast<std::size_t>(std::ceil(ms * sampleRate / 1000)); };
    const std::size_t stop = afterArrival(narrowingStopMs);
    if (stop > impulse.size())
        return FIR1CPLXSMOOTH_STOP_TIME_OUTSIDE_VECTOR;

    impulse = narrow(impulse, afterArrival(narrowingStartMs), stop, sampleRate, finalCutOffHz);
    return OK;
}
catch (const std::bad_alloc&)
{
    return FIR1CPLXSMOOTH_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
