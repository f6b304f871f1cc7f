#pragma once

#include "Samples.h"

#include <juce_core/juce_core.h>

namespace virtual_device
{

/** The way from each loudspeaker to each microphone position. The default levels suit gains of at most 1. */
class Room
{
public:
    /** Reads position_0.wav, position_1.wav and so on. Throws std::runtime_error unless they make a room. */
    static Room load(const juce::File& folder);

    /** A small living room with nine positions, the same every time. */
    static Room simulate(unsigned loudspeakers);

    /** Writes what `load` reads. Throws std::runtime_error when it cannot. */
    void save(const juce::File& folder) const;

    unsigned positions() const { return static_cast<unsigned>(responses.size()); }
    unsigned loudspeakers() const { return static_cast<unsigned>(responses.front().size()); }

    /** Silence for a loudspeaker that the room does not have. */
    Samples response(unsigned position, unsigned loudspeaker, int sampleRate) const;

private:
    Room() = default;

    std::vector<std::vector<Samples>> responses; ///< By position, then by loudspeaker, at fileSampleRate.
};

/** The fourth of six or eight. */
bool isSubwoofer(unsigned loudspeaker, unsigned count);
std::string loudspeakerName(unsigned loudspeaker, unsigned count);

} // namespace virtual_device
