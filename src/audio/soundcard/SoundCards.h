#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

/** The outputs or the inputs of every ALSA device, each on its own and not yet open. */
std::vector<std::unique_ptr<juce::AudioIODevice>> findSoundCards(bool inputs);

std::vector<unsigned> sampleRatesOf(juce::AudioIODevice& card);
