#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// A message's first datagram begins with four little-endian words: a random one, the same XOR a constant, the body's
// length and its checksum. A body that does not fit goes on in further datagrams, which have no header.
namespace kavri::ipc
{

inline constexpr std::size_t datagramHeaderBytes = 16;
inline constexpr std::size_t maxDatagramBytes = 65507;
inline constexpr std::size_t maxDatagramMessageBytes = 1024 * 1024;

/** Related to CRC-32 but not equal to it: peers swap the bytes of both the table and the data. */
std::uint32_t datagramChecksum(std::string_view body);

/** Fills in the datagramHeaderBytes that are reserved at the start of the message. */
void writeDatagramHeader(juce::MemoryOutputStream& message);

/** Puts messages together from their datagrams. */
class DatagramAssembler
{
public:
    /** True when the datagram completes a message with the right checksum. */
    bool processDatagram(std::string_view datagram);

    const juce::MemoryBlock& getMessage() const { return message; }

private:
    void beginMessage(std::string_view header);

    juce::MemoryBlock message;
    std::size_t bytesReceived = 0;
    std::uint32_t expectedChecksum = 0;
    bool isAssembling = false;
};

} // namespace kavri::ipc
