#include "Labels.h"

#include "core/Text.h"
#include "view/charts/series/ValueText.h"

namespace chart
{
namespace
{
constexpr int shortestLabel = 4;
constexpr int longestLabel = 12;
constexpr int trustedDigits = 7;

/** How far a label's number may be off, as a share of the distance to the next tick. */
constexpr double labelTolerance = 0.05;

constexpr float labelGap = 5;
constexpr float usualFontHeight = 15;
constexpr float smallestFontHeight = 0.1f;
constexpr float fontHeightStep = 0.2f;

juce::String roundToLength(float value, int length)
{
    const juce::String text = valueText(std::abs(value));
    const juce::String sign = value < 0 ? "-" : "";
    if (text.containsChar('e'))
        return numberToText(value, trustedDigits - 1);
    if (text.length() <= length || !text.containsChar('.'))
        return sign + text;

    const int decimals = length - text.indexOfChar('.') - 1;
    return decimals > 0 ? juce::String(double{value}, decimals) : juce::String(juce::roundToInt(value));
}

juce::String withoutTrailingZeros(const juce::String& text)
{
    const bool hasDecimals = text.containsChar('.') && !text.containsChar('e');
    return hasDecimals ? text.trimCharactersAtEnd("0").trimCharactersAtEnd(".") : text;
}

bool areFaithful(std::span<const float> ticks, int length)
{
    for (std::size_t i = 1; i < ticks.size(); ++i)
        for (const float tick : {ticks[i - 1], ticks[i]})
            if (std::abs(roundToLength(tick, length).getDoubleValue() - tick) >
                labelTolerance * (ticks[i] - ticks[i - 1]))
                return false;
    return true;
}

float shrinkUntil(const std::function<bool(float height)>& fits)
{
    float height = usualFontHeight;
    while (height > smallestFontHeight && !fits(height))
        height -= fontHeightStep;
    return std::max(height, smallestFontHeight);
}
} // namespace

int labelLength(std::span<const float> ticks)
{
    int length = shortestLabel;
    while (length < longestLabel && !areFaithful(ticks, length))
        ++length;
    return length;
}

juce::String formatLabel(LabelStyle style, int length, float value)
{
    if (style == LabelStyle::level)
        return roundToLength(value, length);
    if (style == LabelStyle::logarithmicLevel)
        return withoutTrailingZeros(roundToLength(value, length));
    if (style == LabelStyle::milliseconds)
        return withoutTrailingZeros(roundToLength(value * 1000, std::min(length, trustedDigits)));

    const auto text = withoutTrailingZeros(roundToLength(value, length));
    return text.containsOnly("0123456789") && text.endsWith("000") ? text.dropLastCharacters(3) + "K" : text;
}

float measureLabel(const juce::String& text, float fontHeight)
{
    return juce::Font(fontHeight).getStringWidthFloat(text);
}

float fitLabelFont(std::span<const GridLine> lines)
{
    std::vector<GridLine> labelled;
    std::ranges::copy_if(lines, std::back_inserter(labelled), [](auto& line) { return line.label.isNotEmpty(); });

    return shrinkUntil(
        [&](float height)
        {
            const auto overlap = [=](const GridLine& left, const GridLine& right)
            { return measureLabel(left.label, height) + labelGap > right.pixel - left.pixel; };
            return std::ranges::adjacent_find(labelled, overlap) == labelled.end();
        });
}

float fitLabelFont(std::span<const GridLine> lines, int columnWidth)
{
    return shrinkUntil(
        [&](float height)
        {
            return std::ranges::all_of(
                lines, [=](const GridLine& line)
                { return measureLabel(line.label, height) + labelGap <= static_cast<float>(columnWidth); });
        });
}
} // namespace chart
