#include "TcpDeviceConnection.h"

#include "PingHandler.h"

#include <array>

namespace
{
constexpr int readBytes = 1024;
constexpr std::chrono::seconds longestPauseInEnvelope{1};

std::mutex readerPrefixLock;
juce::MemoryBlock readerPrefix;

juce::MemoryBlock getReaderPrefix()
{
    const std::scoped_lock lock(readerPrefixLock);
    return readerPrefix.isEmpty() ? kavriio::defaultEnvelopePrefix() : readerPrefix;
}
} // namespace

void kavriio::setReaderPrefix(const juce::MemoryBlock& prefix)
{
    const std::scoped_lock lock(readerPrefixLock);
    readerPrefix = prefix;
}

TcpDeviceConnection::TcpDeviceConnection(juce::String hostAndPort)
    : KavriIOEnvelopeParser(getReaderPrefix()), address(std::move(hostAndPort))
{
}

TcpDeviceConnection::~TcpDeviceConnection()
{
    stopWatching();
    disconnect();
}

void TcpDeviceConnection::watch(kavriio::Dispatcher& dispatcher, std::function<void()> onLost,
                                std::chrono::milliseconds silenceInterval)
{
    const std::scoped_lock lock(keepAliveLock);
    if (keepAlive == nullptr)
        keepAlive = std::make_unique<PingHandler>(dispatcher, silenceInterval);
    keepAlive->addLostCallback(std::move(onLost));
}

void TcpDeviceConnection::stopWatching()
{
    std::unique_lock lock(keepAliveLock);
    const auto stopped = std::move(keepAlive);
    lock.unlock(); // its thread may be in a callback that calls watch
}

bool TcpDeviceConnection::readNextMessage(juce::StreamingSocket& readable)
{
    std::array<char, readBytes> bytes;
    const int count = readable.read(bytes.data(), readBytes, false);
    if (count <= 0)
        return false;

    if (std::chrono::steady_clock::now() - lastReadTime >= longestPauseInEnvelope)
        discardPartialEnvelope();
    parse({bytes.data(), static_cast<std::size_t>(count)});

    // Taken after the handlers have run: the time that they need is no pause of the peer's.
    lastReadTime = std::chrono::steady_clock::now();
    return true;
}
