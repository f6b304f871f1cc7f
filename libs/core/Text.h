#pragma once

#include <juce_core/juce_core.h>

#include <span>

/** The first `count` bytes, up to a zero byte, read as ISO 8859-1. */
juce::String toJuceString(std::string_view text, std::size_t count = std::string_view::npos);

/** A number in the shorter of fixed and exponent form, as "%g" writes it in the C locale. */
std::string numberToText(double value, int significantDigits);

/** "[1 2.5 -3]", with nine significant digits; empty for no values. */
juce::String floatArrayToText(std::span<const float> values);

/** The name of a tonvale_io::EResult, which is a key of the language table; empty for an unknown code. */
juce::String resultToString(int code);

/** A title or a name from outside as one file name, which cannot lead into another folder. Never empty. */
juce::String toLegalFileName(const juce::String& name);

/** Fills the placeholders "{1}", "{2}", ... of a text in turn: `StringFormatter(text).arg(name).arg(count)`. */
class StringFormatter
{
public:
    explicit StringFormatter(juce::String pattern) : text(std::move(pattern)) {}

    StringFormatter& arg(const juce::String& value);
    StringFormatter& arg(const char* latin1) { return arg(toJuceString(latin1)); }
    StringFormatter& arg(unsigned number) { return arg(juce::String(number)); }

    juce::String toString() const { return text; }
    operator juce::String() const { return text; }

private:
    juce::String text;
    unsigned nextArgument = 1;
};
