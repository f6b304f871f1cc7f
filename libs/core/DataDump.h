#pragma once

#include <juce_core/juce_core.h>

#include <span>

/** Leaves the values, one a line, in a text file of that name in the Wav folder. A debugging aid: failure is silent. */
void dumpFloatArray(const juce::String& name, std::span<const float> values);
