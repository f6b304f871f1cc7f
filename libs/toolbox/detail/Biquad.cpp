/*
 * Designs second-order filters from a corner, a Q and a sample rate, and runs them in place over
 * float samples. Both public designs differ only in the side of the unit circle on which their
 * double zero lies. The zero-phase run is built from two plain runs, each from rest, so nothing
 * carries over between calls.
 */
#include "toolbox/detail/Biquad.h"

#include "toolbox/detail/FlushDenormals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavritoolbox
{
namespace
{
/** A low-pass has both zeros at -1, a high-pass at +1; they share their poles. */
Biquad withDoubleZeroAt(double zero, double cornerHz, double q, int sampleRate)
{
    const double angle = 2 * std::numbers::pi * cornerHz / sampleRate;
    const double alpha = std::sin(angle) / (2 * q);
    const double a0 = 1 + alpha;
    // This gives unit gain opposite the zeros: at 0 Hz for the low-pass, where 4 b0 equals 1 + a1
    // + a2, and at the Nyquist frequency for the high-pass.
    const double b0 = (1 + zero * std::cos(angle)) / (2 * a0);
    return {b0, -2 * zero * b0, b0, -2 * std::cos(angle) / a0, (1 - alpha) / a0};
}
} // namespace

Biquad Biquad::lowPass(double cornerHz, double q, int sampleRate)
{
    return withDoubleZeroAt(-1, cornerHz, q, sampleRate);
}

Biquad Biquad::highPass(double cornerHz, double q, int sampleRate)
{
    return withDoubleZeroAt(1, cornerHz, q, sampleRate);
}

void Biquad::apply(std::span<float> samples) const
{
    const FlushDenormals flushDenormals;
    double w1 = 0, w2 = 0;
    for (float& sample : samples)
    {
        const double w = sample - a2 * w2 - a1 * w1;
        sample = static_cast<float>(b0 * w + b1 * w1 + b2 * w2);
        w2 = w1;
        w1 = w;
    }
}

void Biquad::applyZeroPhase(std::span<float> samples) const
{
    // The second reversal restores the order. The response applies twice, so a gain of -3 dB
    // becomes -6 dB.
    for (int pass = 0; pass < 2; ++pass)
    {
        apply(samples);
        std::ranges::reverse(samples);
    }
}
} // namespace kavritoolbox
