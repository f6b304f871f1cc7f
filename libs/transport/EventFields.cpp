#include "EventFields.h"

#include <bit>

namespace kavri::ipc
{
namespace
{
static_assert(std::endian::native == std::endian::little, "Samples are copied to and from the wire as they are");

constexpr std::int64_t wordBytes = 4;
constexpr std::int64_t shortestEndpointBytes = 1 + wordBytes;

std::size_t checkedCount(juce::InputStream& stream, std::int64_t count, std::int64_t bytesPerElement)
{
    if (count < 0 || count > stream.getNumBytesRemaining() / bytesPerElement)
        throw MalformedEvent("A count does not fit its message");
    return static_cast<std::size_t>(count);
}

template <typename Element>
void readList(juce::InputStream& stream, std::vector<Element>& list, std::int64_t bytesPerElement)
{
    list.resize(checkedCount(stream, stream.readInt(), bytesPerElement));
    for (auto& element : list)
        readField(stream, element);
}
} // namespace

juce::String textFromPeer(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    const auto size = static_cast<int>(bytes.size());
    if (juce::CharPointer_UTF8::isValidString(bytes.data(), size))
        return juce::String(std::string(bytes));

    std::string ascii(bytes);
    std::ranges::replace_if(
        ascii, [](unsigned char byte) { return byte >= 0x80; }, '?');
    return ascii;
}

void writeField(juce::OutputStream& stream, std::int32_t value)
{
    stream.writeInt(value);
}

void writeField(juce::OutputStream& stream, float value)
{
    stream.writeFloat(value);
}

void writeField(juce::OutputStream& stream, bool value)
{
    stream.writeBool(value);
}

void writeField(juce::OutputStream& stream, const juce::String& text)
{
    stream.writeString(text);
}

void writeField(juce::OutputStream& stream, const juce::IPAddress& address)
{
    stream.writeString(address.toString());
}

void writeField(juce::OutputStream& stream, const Endpoint& endpoint)
{
    writeField(stream, endpoint.address);
    writeField(stream, endpoint.port);
}

void writeField(juce::OutputStream& stream, const SampleBlocks& blocks)
{
    stream.writeInt(blocks.numSamples);
    stream.writeInt(blocks.numChannels);
    if (!blocks.samples.empty())
        stream.write(blocks.samples.data(), blocks.samples.size() * sizeof(float));
}

void readField(juce::InputStream& stream, std::int32_t& value)
{
    value = stream.readInt();
}

void readField(juce::InputStream& stream, float& value)
{
    value = stream.readFloat();
}

void readField(juce::InputStream& stream, bool& value)
{
    value = stream.readBool();
}

void readField(juce::InputStream& stream, juce::String& text)
{
    std::string bytes;
    while (const char byte = stream.readByte())
        bytes += byte;
    text = textFromPeer(bytes);
}

void readField(juce::InputStream& stream, juce::IPAddress& address)
{
    juce::String text;
    readField(stream, text);
    const auto parts = juce::StringArray::fromTokens(text, ".", "");
    const auto part = [&](int index) { return static_cast<juce::uint8>(parts[index].getIntValue()); };
    address = juce::IPAddress(part(0), part(1), part(2), part(3));
}

void readField(juce::InputStream& stream, Endpoint& endpoint)
{
    readField(stream, endpoint.address);
    readField(stream, endpoint.port);
}

void readField(juce::InputStream& stream, SampleBlocks& blocks)
{
    blocks.numSamples = stream.readInt();
    blocks.numChannels = stream.readInt();
    if (blocks.numSamples < 0 || blocks.numChannels < 0)
        throw MalformedEvent("A count is negative");

    blocks.samples.resize(checkedCount(stream, std::int64_t{blocks.numSamples} * blocks.numChannels, wordBytes));
    if (!blocks.samples.empty())
        stream.read(blocks.samples.data(), blocks.samples.size() * sizeof(float));
}

void readField(juce::InputStream& stream, std::vector<std::int32_t>& list)
{
    readList(stream, list, wordBytes);
}

void readField(juce::InputStream& stream, std::vector<Endpoint>& list)
{
    readList(stream, list, shortestEndpointBytes);
}

} // namespace kavri::ipc
