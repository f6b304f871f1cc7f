#pragma once

#include <span>

namespace kavritoolbox
{
struct FrequencyRange
{
    float lowHz;
    float highHz;
};

/** The range that a loudspeaker can play: where its levels, in dB with the pass band near 0, fall through -12 dB.
    @throws std::bad_alloc
*/
FrequencyRange findSpectrumEndPoints(std::span<const float> levelsDb, int sampleRate);
} // namespace kavritoolbox
