#pragma once

#include <juce_core/juce_core.h>

/** "file://" and the path, with every character escaped that an address would read differently. */
inline juce::String fileAddress(const juce::File& file)
{
    return "file://" + juce::URL::addEscapeChars(file.getFullPathName(), true, false).replace("%2F", "/");
}
