#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace chart
{
struct GridLine
{
    float pixel = 0;

    /** Empty for a line without a label. */
    juce::String label;
};

enum class LabelStyle
{
    level,            ///< 0.10, -20
    logarithmicLevel, ///< 0.02, 0.1, 20: the decades set the digits apart
    milliseconds,     ///< 2.5 for 0.0025 seconds
    frequency         ///< 500, 1K, 10400
};

/** How many characters, at least 4, tell the ticks apart and give each one's value. */
int labelLength(std::span<const float> ticks);

/** Rounds to the decimals that the length has room for. A sign, whole digits and an exponent are never cut. */
juce::String formatLabel(LabelStyle style, int length, float value);

float measureLabel(const juce::String& text, float fontHeight);

/** The largest font height, up to the usual one, at which neighbouring labels of a row stay apart. */
float fitLabelFont(std::span<const GridLine> lines);

/** The same for labels that must fit a column. */
float fitLabelFont(std::span<const GridLine> lines, int columnWidth);
} // namespace chart
