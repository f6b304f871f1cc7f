#pragma once

#include <juce_core/juce_core.h>

/** Replaces the file with these bytes, or fails and leaves it as it was. */
juce::Result replaceFile(const juce::File& file, std::string_view bytes);
juce::Result replaceFile(const juce::File& file, const juce::XmlElement& document);

/** Tells the user when a file could not be saved. True when it could. */
bool warnUnlessSaved(const juce::File& file, const juce::Result& result);
