/*
 * Generates the stimuli as samples: a logarithmic sweep, pink noise or a subwoofer sweep.
 * makeSignal first refuses rates outside sampleRates, then picks the generator. A generator that
 * cannot deliver is reported as std::invalid_argument, so callers have one kind of failure to
 * handle.
 */
#include "Signals.h"

#include "core/TestSignals.h"
#include "toolbox/LogSweep.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace virtual_device
{
namespace
{

constexpr double highestSweepHz = 24000;
constexpr double silenceSeconds = 0.75;
constexpr float sweepLevel = 0.5f;
constexpr float pinkNoiseScale = 0.15f;

Samples makeSweep(const Sweep& sweep, int sampleRate)
{
    kavritoolbox::Vector<float> fullScale;
    if (kavritoolbox::generateLogSweep(fullScale, sweep.length, sweep.silence, sampleRate, sweep.startHz, sweep.endHz,
                                       sweep.fadeOutHz) != ERR_CODE::OK)
        throw std::invalid_argument("No sweep of this length and rate");

    Samples samples(fullScale.size());
    std::ranges::transform(fullScale, samples.begin(), [](float sample) { return sample * sweepLevel; });
    return samples;
}

/** One-pole low-passes two octaves apart, each 6 dB below the last, add up to 3 dB per octave. */
Samples makePinkNoise(int sampleRate)
{
    const auto white = tonvale::makeNoise(sampleRate);
    Samples pink(white.size());
    // Six filters run in parallel on the same white noise, with corners from 15 to 15360 Hz and
    // gains from 4.8 down to 0.15.
    for (float cornerHz = 15, gain = 32 * pinkNoiseScale; cornerHz < 20000; cornerHz *= 4, gain /= 2)
    {
        // Lies between 0 and 1 at any rate, which keeps the filter stable. At 48 kHz it is about
        // 0.002 for the 15 Hz corner and 0.87 for the highest.
        const float step = 1 - std::exp(-juce::MathConstants<float>::twoPi * cornerHz / static_cast<float>(sampleRate));
        float state = 0;
        for (std::size_t i = 0; i < white.size(); ++i)
        {
            state += step * (white[i] - state);
            pink[i] += gain * state;
        }
    }
    return pink;
}

} // namespace

// The sweep ends no higher than half the sample rate: 22050 Hz at 44.1 kHz, 24000 Hz at 48 and 96
// kHz. One second at 48 kHz makes 48000 samples, with 36000 of silence.
Sweep::Sweep(double seconds, int sampleRate)
    : endHz(std::min(highestSweepHz, sampleRate / 2.0)),
      length(juce::roundToInt(seconds * sampleRate)),
      silence(juce::roundToInt(silenceSeconds * sampleRate))
{
}

Samples makeSignal(Signal signal, double sweepSeconds, int sampleRate)
{
    if (std::ranges::count(sampleRates, sampleRate) == 0)
        throw std::invalid_argument("Unsupported sample rate");

    if (signal == Signal::sweep)
        return makeSweep(Sweep(sweepSeconds, sampleRate), sampleRate);
    if (signal == Signal::noise)
        return makePinkNoise(sampleRate);

    auto subwooferSweep = tonvale::makeSubwooferSweep(sampleRate);
    if (!subwooferSweep)
        throw std::invalid_argument("No subwoofer sweep at this sample rate");
    return std::move(*subwooferSweep);
}

} // namespace virtual_device
