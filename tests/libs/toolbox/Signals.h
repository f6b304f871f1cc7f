/*
 * Builds repeatable signals by passing an impulse or seeded noise through second-order sections,
 * and measures results with direct sums, independently of the toolbox's transforms. The section
 * designs assume the common rate of 48000 Hz, whereas gainDb can be told another one.
 */
#pragma once

#include "toolbox/TargetParams.h"
#include "toolbox/detail/Biquad.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

/** Responses with known properties, and plain ways to measure them, for the toolbox's tests and benchmarks. */
namespace signals
{
using Samples = std::vector<float>;
inline constexpr int rate = 48000;
inline constexpr double pi = std::numbers::pi;

// The index is not checked, so at must be below length.
inline Samples impulse(std::size_t length, std::size_t at = 0, float height = 1)
{
    Samples samples(length);
    samples[at] = height;
    return samples;
}

inline Samples noise(std::size_t length, unsigned seed)
{
    std::mt19937 random(seed);
    Samples samples(length);
    for (float& sample : samples)
        sample = static_cast<float>(random() / 2147483648.0 - 1);
    return samples;
}

// Samples are taken by value, so the caller's signal stays as it was while the sections run one
// after the other.
inline Samples through(Samples samples, std::initializer_list<kavritoolbox::Biquad> sections)
{
    for (const auto& section : sections)
        section.apply(samples);
    return samples;
}

inline kavritoolbox::Biquad peaking(double hz, double gainDb, double q)
{
    // The amplitude is the square root of the wanted gain, because numerator and denominator each
    // contribute it once: at the centre the gain is amplitude squared, so 6 dB gives 1.413 * 1.413
    // = 1.995.
    const double amplitude = std::pow(10, gainDb / 40), angle = 2 * pi * hz / rate;
    const double alpha = std::sin(angle) / (2 * q), a0 = 1 + alpha / amplitude, middle = -2 * std::cos(angle) / a0;
    return {(1 + alpha * amplitude) / a0, middle, (1 - alpha * amplitude) / a0, middle, (1 - alpha / amplitude) / a0};
}

inline kavritoolbox::Biquad allPass(double hz, double zeroRadius)
{
    // The zero radius must exceed 1 to put the poles inside the unit circle; 1.2 gives 0.833. The
    // numerator is the denominator reversed, which makes the gain 1 at all frequencies.
    const double pole = 1 / zeroRadius, middle = -2 * pole * std::cos(2 * pi * hz / rate);
    return {pole * pole, middle, 1, middle, pole * pole};
}

/** A bump of 6 dB at 100 Hz and a dip of 20 dB at 1 kHz. */
inline Samples colouredLoudspeaker()
{
    return through(impulse(rate / 2), {peaking(100, 6, 2), peaking(1000, -20, 1)});
}

/** A loudspeaker with a crossover, and a dull reverberation that differs from seat to seat. */
inline Samples roomResponse(unsigned seat)
{
    constexpr std::size_t arrival = 240;
    Samples response = through(noise(rate / 2, seat + 1), {kavritoolbox::Biquad::lowPass(3000, 0.5, rate)});
    for (std::size_t i = 0; i < response.size(); ++i)
        response[i] *= i < 2 * arrival ? 0 : 0.05f * std::exp(-20.0f * i / rate);
    // The direct sound is set after the loop, which would otherwise mute it along with the noise
    // of the first 480 samples.
    response[arrival] = 1;
    return through(response, {kavritoolbox::Biquad::highPass(45, 0.7, rate), allPass(2000, 1.2), allPass(250, 1.02),
                              peaking(70, 8, 5), peaking(400, -5, 2)});
}

inline kavritoolbox::targetParamS flatTarget()
{
    kavritoolbox::targetParamS target;
    target.tgtBreakPoints = {{30, 0}, {15000, 0}};
    target.lowLimitHz = 20;
    target.highLimitHz = 20000;
    return target;
}

inline double gainDb(std::span<const float> response, double hz, int sampleRate = rate)
{
    const auto step = std::polar(1.0, -2 * pi * hz / sampleRate);
    std::complex<double> sum, turn = 1;
    for (const float sample : response)
        sum += static_cast<double>(sample) * std::exchange(turn, turn * step);
    return 20 * std::log10(std::abs(sum));
}

inline double energy(std::span<const float> samples)
{
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    return sum;
}
} // namespace signals
