#pragma once

#include <juce_core/juce_core.h>

#include <span>

namespace kavri::topology
{

/** Whose dump files these are, and where they go. */
struct DumpTarget
{
    unsigned sampleRate = 0;
    juce::String name;
    juce::File folder;
};

/** The folder that a setting names; a relative path starts at the working directory. */
juce::File resolveFolder(const juce::String& path);

/** "prefix_rate_name.txt", directly inside the folder whatever the texts hold. */
juce::File makeDumpFile(const juce::String& prefix, const DumpTarget& target);

/** Replaces the file, creating its folder if need be. Dumps are a debugging aid: failure is silent. */
void writeDump(std::string_view bytes, const juce::File& file);

/** A dump of one value a line, each with six significant digits and a comma after it. */
void writeVectorText(std::span<const float> values, const juce::File& file);

} // namespace kavri::topology
