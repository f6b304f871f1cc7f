/*
 * Turns raw bytes into text, lines and fields; trimmed() and splitFields() return views into the
 * caller's text, which must outlive them.
 */
#include "model/files/PlainText.h"

#include "core/Text.h"

namespace kavri
{

juce::String textFromUtf8(const std::string& bytes)
{
    const bool isUtf8 = juce::CharPointer_UTF8::isValidString(bytes.c_str(), static_cast<int>(bytes.size()));
    return isUtf8 ? juce::String::fromUTF8(bytes.c_str()) : toJuceString(bytes);
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";

    // In text that is all white space the search gives npos, so everything is cut; the search from
    // the back then also gives npos, and npos + 1 wraps to a length of zero.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::vector<std::string> readLines(juce::InputStream& stream)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

    juce::MemoryBlock bytes;
    stream.readIntoMemoryBlock(bytes);
    std::string_view rest(bytes.begin(), bytes.getSize());
    if (rest.starts_with(byteOrderMark))
        rest.remove_prefix(byteOrderMark.size());

    std::vector<std::string> lines;
    while (!rest.empty())
    {
        const auto line = rest.substr(0, rest.find_first_of("\r\n"));
        lines.emplace_back(trimmed(line));
        rest.remove_prefix(line.size());
        // Takes CR LF as one line end. "a\r\n\r\nb" gives "a", "" and "b": blank lines stay, so
        // callers can count lines.
        rest.remove_prefix(rest.starts_with("\r\n") ? 2 : std::min<std::size_t>(rest.size(), 1));
    }
    return lines;
}

std::vector<std::string_view> splitFields(std::string_view line, std::string_view separators)
{
    std::vector<std::string_view> fields;
    for (auto start = line.find_first_not_of(separators); start != std::string_view::npos;)
    {
        const auto end = line.find_first_of(separators, start);
        // When no separator follows, `end` is npos: substr() limits the count to the text, and the
        // next search ends the loop.
        fields.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(separators, end);
    }
    return fields;
}

} // namespace kavri
