#pragma once

#include "StimulusPlayer.h"

namespace plugin_host
{

struct HostOptions
{
    juce::String name = "Stand-in Host";
    int numOutputChannels = 2;
    int sampleRate = 48000;
    int numSlots = 4;
    float maxAttenuationDb = 40;
    double speed = 1; ///< 2 plays a stimulus in half its time
    StimulusPlayer::Loudspeakers loudspeakers;
};

} // namespace plugin_host
