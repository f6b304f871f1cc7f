/*
 * Reads numbers and names from texts whose range, locale or encoding cannot be relied on.
 */
#include "filter_sets/TextValues.h"

#include "core/Text.h"

#include <climits>
#include <clocale>
#include <cstdlib>

namespace kavri
{

int leadingInteger(const char* text)
{
    // "99999999999" fits a long long and is clamped to INT_MAX.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text, nullptr, 10), INT_MIN, INT_MAX));
}

double leadingNumber(std::string_view text)
{
    // Under a locale with a decimal comma, "1.5" would read as 1. The locale object is made once
    // and kept.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(std::string(text).c_str(), nullptr, classic);
}

juce::String decodeText(const char* text)
{
    if (text == nullptr)
        return {};
    return juce::CharPointer_UTF8::isValidString(text, INT_MAX) ? juce::String::fromUTF8(text) : toJuceString(text);
}

} // namespace kavri
