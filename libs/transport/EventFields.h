#pragma once

#include "Endpoint.h"

#include <stdexcept>
#include <vector>

// The byte form of an event's fields. Numbers are little-endian. A field past the end of a message reads as zero.
namespace kavri::ipc
{

/** Thrown while decoding an event that must not be delivered. */
class MalformedEvent : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/** Channels of equal length. */
struct SampleBlocks
{
    std::int32_t numSamples = 0;
    std::int32_t numChannels = 0;
    std::vector<float> samples; ///< one channel after the other
};

/** A peer's bytes as text, up to the first zero. They need not be valid UTF-8, which juce::String otherwise assumes. */
juce::String textFromPeer(std::string_view bytes);

void writeField(juce::OutputStream& stream, std::int32_t value);
void writeField(juce::OutputStream& stream, float value);
void writeField(juce::OutputStream& stream, bool value);
void writeField(juce::OutputStream& stream, const juce::String& text);
void writeField(juce::OutputStream& stream, const juce::IPAddress& address);
void writeField(juce::OutputStream& stream, const Endpoint& endpoint);
void writeField(juce::OutputStream& stream, const SampleBlocks& blocks);

template <typename Element>
void writeField(juce::OutputStream& stream, const std::vector<Element>& list)
{
    stream.writeInt(static_cast<int>(list.size()));
    for (const auto& element : list)
        writeField(stream, element);
}

void readField(juce::InputStream& stream, std::int32_t& value);
void readField(juce::InputStream& stream, float& value);
void readField(juce::InputStream& stream, bool& value);
void readField(juce::InputStream& stream, juce::String& text);
void readField(juce::InputStream& stream, juce::IPAddress& address);
void readField(juce::InputStream& stream, Endpoint& endpoint);

// These throw MalformedEvent for a count that is negative or that the rest of the message cannot hold.
void readField(juce::InputStream& stream, SampleBlocks& blocks);
void readField(juce::InputStream& stream, std::vector<std::int32_t>& list);
void readField(juce::InputStream& stream, std::vector<Endpoint>& list);

/** Decodes an event for a handler. */
template <typename T>
struct EventDeserializer
{
    static void read(juce::InputStream& stream, T& event)
    {
        std::apply([&](auto&... field) { (readField(stream, field), ...); }, T::fields(event));
    }
};

/** Writes the body of a message: the two ids and the fields. */
template <typename T>
void writeEvent(juce::OutputStream& stream, const T& event)
{
    stream.writeInt(event.eventId);
    stream.writeInt(event.targetId);
    std::apply([&](const auto&... field) { (writeField(stream, field), ...); }, T::fields(event));
}

} // namespace kavri::ipc
