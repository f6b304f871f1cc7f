/*
 * Splits a text at ";" and each item at "=", and gathers the pairs under keys that ignore case.
 */
#include "filter_sets/KeyValuePairs.h"

juce::StringPairArray parseKeyValuePairs(const juce::String& text)
{
    juce::StringPairArray pairs(true);
    for (const auto& item : juce::StringArray::fromTokens(text, ";", ""))
        if (const auto pieces = juce::StringArray::fromTokens(item, "=", ""); pieces.size() == 2)
            pairs.set(pieces[0], pieces[1]);
    return pairs;
}
