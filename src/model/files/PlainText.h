#pragma once

#include <juce_core/juce_core.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

/** Reading text that comes from a file, and so may hold any bytes. Nothing here depends on the locale. */
namespace kavri
{

/** Bytes that are not UTF-8 are read as ISO 8859-1, since juce::String trusts its encoding. */
juce::String textFromUtf8(const std::string& bytes);

std::string_view trimmed(std::string_view text);

/** All lines, trimmed. They end at LF, CR or CR LF; a byte-order mark is dropped. */
std::vector<std::string> readLines(juce::InputStream& stream);

/** A run of separators counts as one, so no field is empty. */
std::vector<std::string_view> splitFields(std::string_view line, std::string_view separators);

/** Takes a number off the front of a text. For floating-point types "nan" and "inf" are numbers. */
template <typename Number>
std::optional<Number> takeNumber(std::string_view& text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc{} ? std::optional(number) : std::nullopt;
}

/** Nothing unless the whole text is one number. */
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    const auto number = takeNumber<Number>(text);
    return text.empty() ? number : std::nullopt;
}

} // namespace kavri
