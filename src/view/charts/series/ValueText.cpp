/*
 * Turns chart values into text and back, and shortens them for labels. toPlainDecimal has to run
 * before cutDecimals, which leaves a text with an exponent uncut.
 */
#include "ValueText.h"

#include "core/Text.h"

#include <array>
#include <charconv>

namespace chart
{
namespace
{
constexpr int floatDigits = 9;
constexpr std::size_t longestValue = 10;

bool hasExponent(const std::string& text)
{
    return text.find('e') != std::string::npos;
}
} // namespace

std::string valueText(float value)
{
    return numberToText(value, floatDigits);
}

std::optional<double> parseValue(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one finite number, so "12 Hz" is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string toPlainDecimal(const std::string& text)
{
    const auto value = parseValue(text);
    if (!value || !hasExponent(text))
        return text;

    std::array<char, 64> digits{};
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), *value, std::chars_format::fixed);
    // A number too long for the buffer, such as 1e+100, keeps its exponent.
    return error == std::errc() ? std::string(digits.data(), end) : text;
}

juce::String cutDecimals(const std::string& text, std::size_t decimals)
{
    if (hasExponent(text))
        return toJuceString(text);

    const auto point = text.find('.');
    // Cuts without rounding: "1234.5678" with 1 decimal keeps 4 + 1 + 1 = 6 characters, "1234.5".
    return toJuceString(text, point == std::string::npos ? longestValue : std::min(longestValue, point + 1 + decimals));
}
} // namespace chart
