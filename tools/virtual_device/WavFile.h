#pragma once

#include "Samples.h"

#include <juce_core/juce_core.h>

namespace virtual_device
{

/** Every channel of a WAV file at fileSampleRate. Throws std::runtime_error for any other file. */
std::vector<Samples> readWav(const juce::File& file);

/** Replaces the file in one step, so that no reader sees half of it. Shorter channels are padded with silence. */
bool writeWav(const juce::File& file, std::vector<Samples> channels);

} // namespace virtual_device
