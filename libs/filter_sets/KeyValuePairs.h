#pragma once

#include <juce_core/juce_core.h>

/** Reads "key=value;key=value". Keys ignore case, and a repeated key keeps its place and takes the later value.

    Nothing is trimmed or unquoted. An item that does not hold exactly one "=" is dropped.
*/
juce::StringPairArray parseKeyValuePairs(const juce::String& text);
