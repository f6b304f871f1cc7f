/*
 * Gives tests a plain local TCP connection to write and read bytes on, and makes binary test data.
 */
#include "RawSocket.h"

#include "MessageLoop.h"

namespace test
{
namespace
{
constexpr int patienceMs = patience.count();
}

std::string fromHex(const char* hex)
{
    juce::MemoryBlock bytes;
    // JUCE skips characters that are not hex digits, so the text may contain spaces.
    bytes.loadFromHexString(hex);
    return {bytes.begin(), bytes.end()};
}

std::string randomBytes(std::size_t count, int seed)
{
    // The same seed gives the same bytes, so a failure can be repeated.
    juce::Random random(seed);
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.nextInt(256)); });
    return bytes;
}

RawSocket::RawSocket(int port)
{
    if (!socket.connect("127.0.0.1", port, patienceMs))
        throw std::runtime_error("Cannot connect");
}

RawSocket::RawSocket()
{
    juce::StreamingSocket listener;
    // Port 0 lets the system pick a free one. The connection waits in the listener's queue until
    // it is accepted below.
    if (!listener.createListener(0) || !socket.connect("127.0.0.1", listener.getBoundPort(), patienceMs))
        throw std::runtime_error("Cannot make a pair of sockets");
    otherEnd.reset(listener.waitForNextConnection());
}

void RawSocket::write(std::string_view bytes)
{
    socket.write(bytes.data(), static_cast<int>(bytes.size()));
}

std::string RawSocket::read(std::size_t count)
{
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    // Ends early when the peer closes or stays silent for one whole wait, so a result shorter than
    // `count` is possible. Each wait has its own time limit.
    while (filled < count && socket.waitUntilReady(true, patienceMs) > 0)
    {
        const int received = socket.read(&bytes[filled], static_cast<int>(count - filled), false);
        if (received <= 0)
            break;
        filled += static_cast<std::size_t>(received);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace test
