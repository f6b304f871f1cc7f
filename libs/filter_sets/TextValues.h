#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace kavri
{

/** The number that a text begins with, as atoi reads it, but saturating. 0 when there is none. */
int leadingInteger(const char* text);

/** The number that a text begins with, as atof reads it in the C locale. 0 when there is none. */
double leadingNumber(std::string_view text);

/** Reads UTF-8, or ISO 8859-1 when the bytes are not valid UTF-8. Null gives an empty text. */
juce::String decodeText(const char* text);

} // namespace kavri
