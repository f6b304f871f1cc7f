#include "Text.h"

#include <charconv>

juce::String toJuceString(std::string_view text, std::size_t count)
{
    std::vector<juce::juce_wchar> characters;
    for (const char byte : text.substr(0, count))
        characters.push_back(static_cast<unsigned char>(byte));
    characters.push_back(0);
    return juce::CharPointer_UTF32(characters.data());
}

std::string numberToText(double value, int significantDigits)
{
    char text[64];
    const int digits = std::min(significantDigits, std::numeric_limits<double>::max_digits10);
    return {text, std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits).ptr};
}

juce::String floatArrayToText(std::span<const float> values)
{
    if (values.empty())
        return {};

    std::string text = "[";
    for (const float value : values)
        text += numberToText(value, std::numeric_limits<float>::max_digits10) + ' ';
    text.back() = ']';
    return text;
}

juce::String resultToString(int code)
{
    static constexpr const char* names[] = {"tonvale_io::Result_kOk",
                                            "tonvale_io::Result_kFailed",
                                            "tonvale_io::Result_kOutOfMemory",
                                            "tonvale_io::Result_kIndexOutOfRange",
                                            "tonvale_io::Result_kParameterNull",
                                            "tonvale_io::Result_kNotImplemented",
                                            "tonvale_io::Result_kFileNotFound",
                                            "tonvale_io::Result_kChannelOverlap",
                                            "tonvale_io::Result_kParsingFailed",
                                            "tonvale_io::Result_kTopologyNotSupported",
                                            "tonvale_io::Result_kBufferTooSmall",
                                            "tonvale_io::Result_kSamplerateNotSupported",
                                            "tonvale_io::Result_kNoOfChannelsNotSupported",
                                            "tonvale_io::Result_kNoErrors"};
    return code >= 0 && code < std::ssize(names) ? names[code] : "";
}

juce::String toLegalFileName(const juce::String& name)
{
    juce::String printable;
    for (const auto character : name)
        if (character >= ' ')
            printable += character;

    // JUCE reads a leading "~" as a home folder, and ".." as the parent.
    const auto legal = juce::File::createLegalFileName(printable).trimCharactersAtStart(".~ ").trimEnd();
    return legal.isEmpty() ? "Untitled" : legal;
}

StringFormatter& StringFormatter::arg(const juce::String& value)
{
    text = text.replace("{" + juce::String(nextArgument++) + "}", value);
    return *this;
}
