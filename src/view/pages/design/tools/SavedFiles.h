#pragma once

#include <juce_core/juce_core.h>

/** Replaces the file with these bytes, or fails and leaves it as it was. They go through a temporary file beside it,
    or through `temporary` when one is given.
*/
juce::Result replaceFile(const juce::File& file, std::string_view bytes, const juce::File& temporary = {});
juce::Result replaceFile(const juce::File& file, const juce::XmlElement& document);

/** Tells the user when a file could not be saved. True when it could. */
bool warnUnlessSaved(const juce::File& file, const juce::Result& result);
