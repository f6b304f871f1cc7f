/*
 * Generates the sweep in closed form, sample by sample, as a sine times a fade and an envelope
 * gain. Frequencies are first turned into sample positions by inverting the exponential frequency
 * law. The end frequency must lie above 10 Hz, or the logarithmic span is not positive.
 */
#include "filter_sets/dual_rate/ExpSweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavri::topology
{
namespace
{

constexpr double startHz = 10;
constexpr double fadeWidthHz = 300;

double fadeGain(double index, double start, double end)
{
    // The + 1 brings the last sample to exactly 0: a fade over four samples runs 0.854, 0.5,
    // 0.146, 0.
    return index < start ? 1 : (std::cos((index - start + 1) * std::numbers::pi / (end - start)) + 1) / 2;
}

double rampGain(double index, double start, double end, double startGain, double endGain)
{
    if (index < start)
        return startGain;
    // With equal start and end this yields endGain and never divides by zero.
    return index < end ? std::lerp(startGain, endGain, (index - start) / (end - start)) : endGain;
}

} // namespace

std::vector<float> generateExpSweep(std::size_t sweepLength, std::size_t silenceLength, const SweepEnvelope& envelope,
                                    double endHz, double sampleRate)
{
    const auto length = static_cast<double>(sweepLength);
    const double logSpan = std::log(endHz / startHz);
    // Frequencies below 10 Hz map to sample 0. For three seconds at 48 kHz up to 24 kHz, 10 kHz
    // maps to about sample 127800.
    const auto indexOf = [&](double hz)
    { return std::floor(length * std::log(std::max(hz / startHz, 1.0)) / logSpan + 0.5); };

    const double phaseScale = 2 * std::numbers::pi * startHz * length / (sampleRate * logSpan);
    const double fadeStart = indexOf(endHz - fadeWidthHz);
    const double rampStart = indexOf(envelope.low.frequencyHz);
    const double rampEnd = indexOf(envelope.high.frequencyHz);

    std::vector<float> sweep(sweepLength + silenceLength);
    for (std::size_t i = 0; i < sweepLength; ++i)
    {
        const auto index = static_cast<double>(i);
        const double sine = std::sin(phaseScale * std::expm1(index * logSpan / std::max(length - 1, 1.0)));
        sweep[i] = static_cast<float>(sine * fadeGain(index, fadeStart, length) *
                                      rampGain(index, rampStart, rampEnd, envelope.low.gain, envelope.high.gain));
    }
    return sweep;
}

} // namespace kavri::topology
