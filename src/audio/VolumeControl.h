#pragma once

#include <juce_core/juce_core.h>

struct _snd_mixer;
struct _snd_mixer_elem;

namespace kavri::audio
{

/** The ALSA mixer's fader for a sound card's output or input. Any thread. */
class VolumeControl
{
public:
    enum class Direction
    {
        playback,
        capture
    };

    /** The fader of the card that the device's name mentions, or else the system's. Null when there is none. */
    static std::unique_ptr<VolumeControl> open(const juce::String& deviceName, Direction direction);

    /** The volume runs from 0 to 1. */
    bool set(bool mute, float volume);

    /** Negative when it cannot be read. */
    float getVolume();

private:
    using Mixer = std::unique_ptr<_snd_mixer, int (*)(_snd_mixer*)>;

    VolumeControl(Mixer opened, Direction which) : mixer(std::move(opened)), direction(which) {}

    /** Looked up for each use, because a card that is unplugged takes its elements with it. */
    _snd_mixer_elem* findFader();

    std::mutex mutex;
    const Mixer mixer;
    const Direction direction;
};

} // namespace kavri::audio
