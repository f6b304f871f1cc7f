#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

namespace test
{

/** The bytes of a text such as "21 01 FF". */
std::string fromHex(const char* hex);

std::string randomBytes(std::size_t count, int seed);

/** The far end of a TCP connection, which sends and reads bare bytes. */
class RawSocket
{
public:
    /** Connects to a port of this machine. */
    explicit RawSocket(int port);

    /** Makes a connected pair and keeps one end; takeOtherEnd hands out the other. */
    RawSocket();

    std::unique_ptr<juce::StreamingSocket> takeOtherEnd() { return std::move(otherEnd); }

    void write(std::string_view bytes);

    /** Gives fewer bytes when the other end closes, or stays silent for too long. */
    std::string read(std::size_t count);
    void close() { socket.close(); }

private:
    juce::StreamingSocket socket;
    std::unique_ptr<juce::StreamingSocket> otherEnd;
};

} // namespace test
