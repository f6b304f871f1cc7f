#pragma once

#include <juce_core/juce_core.h>

namespace chart
{
/** A value with all the digits that a float has. */
std::string valueText(float value);

/** The number that a text stands for, if it is one. */
std::optional<double> parseValue(const std::string& text);

/** Writes out an exponent. */
std::string toPlainDecimal(const std::string& text);

/** At most 10 characters, with the digits beyond so many decimals dropped. A text with an exponent stays whole. */
juce::String cutDecimals(const std::string& text, std::size_t decimals);
} // namespace chart
