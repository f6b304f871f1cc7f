/*
 * Turns an amplitude into a share of the dB scale and lets the peak linger before it falls.
 */
#include "MeterReading.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
constexpr int peakHoldTicks = 39;
constexpr float peakFallPerTick = 0.02f;
} // namespace

void MeterReading::update(float amplitude)
{
    // An amplitude of 0.5 is about -6 dB, which gives 1 - 6 / 36 = 0.83. Silence is cut off at -36
    // dB and gives 0.
    level = std::min(1.0f, 1.0f + juce::Decibels::gainToDecibels(amplitude, -rangeDb) / rangeDb);

    if (ticksSincePeak < peakHoldTicks)
        ++ticksSincePeak;
    else
        peak -= peakFallPerTick;

    // Runs after the fall, so the peak never ends a tick below the level.
    if (level > peak)
    {
        peak = level;
        ticksSincePeak = 0;
    }
}
