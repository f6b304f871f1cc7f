#pragma once

#include <juce_core/juce_core.h>

/** What a device says about one of its outputs. */
struct OutputChannelInfo
{
    juce::String name;
    bool isSubwoofer = false;
    bool namedByDevice = false;
    bool isNoEq = false;
    int groupId = -1; ///< -1 for none

    /** The device's own number for the output, unchecked; its position when the device gives none. */
    int index = -1;

    bool operator==(const OutputChannelInfo&) const = default;
};

/** Reads an output's name: a JSON object, or a name followed by tags. Empty when the device gave none.

    Where the device says nothing, output 3 of a standard system of 6 or 8 channels is the subwoofer.
*/
OutputChannelInfo parseOutputChannelName(const juce::String& text, bool customSystem, unsigned position,
                                         unsigned channelCount);

/** Gives an output its position in place of an index that no output can have, and all outputs theirs if one repeats. */
void mendOutputIndices(std::vector<OutputChannelInfo>& outputs);
