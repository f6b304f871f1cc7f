#pragma once

#include <optional>
#include <vector>

// A plug-in host has no signals of its own, so the program makes them. Both stay within ±0.5.
namespace tonvale
{

/** One second of white noise. */
std::vector<float> makeNoise(int sampleRate);

/** Half a second's sweep from 10 to 200 Hz, or nothing at a rate that the toolbox does not support. */
std::optional<std::vector<float>> makeSubwooferSweep(int sampleRate);

} // namespace tonvale
