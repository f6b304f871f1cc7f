#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace kavri::topology
{

inline constexpr const char* firTapsKey = "NbrOfFIRTaps";
inline constexpr const char* iirSectionsKey = "NbrOfIIRSections";
inline constexpr const char* latencyKey = "latency";

/** A device's parameter, whose key must match in letter case too. A value that is no number reads as 0. */
std::optional<int> findParameter(const juce::StringPairArray& parameters, const char* key);

float samplesToMs(int samples, unsigned sampleRate);

} // namespace kavri::topology
