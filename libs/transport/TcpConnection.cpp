#include "TcpConnection.h"

#include "Sockets.h"

#include <array>
#include <optional>

namespace kavri::ipc
{
namespace
{
constexpr std::uint32_t frameMagic = 0xF2B49E2C;
constexpr int headerBytes = 8;
constexpr int suspendedPollMs = 1;

bool readExactly(juce::StreamingSocket& socket, void* destination, int size)
{
    return socket.read(destination, size, true) == size;
}

/** The length of the body that follows, or nothing when the stream has ended or holds no frame. */
std::optional<int> readHeader(juce::StreamingSocket& socket)
{
    std::array<char, headerBytes> header{};
    if (!readExactly(socket, header.data(), headerBytes) || juce::ByteOrder::littleEndianInt(&header[0]) != frameMagic)
        return std::nullopt;

    const auto length = juce::ByteOrder::littleEndianInt(&header[4]);
    if (length > TcpConnection::maxBodyBytes)
        return std::nullopt;
    return static_cast<int>(length);
}
} // namespace

TcpConnection::TcpConnection(std::chrono::milliseconds sendStallTimeout) : stallTimeout(sendStallTimeout) {}

TcpConnection::~TcpConnection()
{
    disconnect();
}

bool TcpConnection::connectToSocket(const juce::String& host, int port, int timeoutMs)
{
    disconnect();

    auto newSocket = std::make_unique<juce::StreamingSocket>();
    if (!isValidPort(port) || !newSocket->connect(host, port, timeoutMs))
        return false;

    initialiseWithSocket(std::move(newSocket));
    return true;
}

void TcpConnection::initialiseWithSocket(std::unique_ptr<juce::StreamingSocket> connectedSocket)
{
    disconnect();

    // The reader needs this lock to begin, so listeners hear of the connection before they hear of its loss.
    const juce::ScopedLock lock(socketLock);
    socket = std::move(connectedSocket);
    connected = true;
    reader.startThread();
    connectionMade();
}

void TcpConnection::disconnect()
{
    reader.signalThreadShouldExit();
    if (const auto current = getSocket())
        interruptSocket(current->getRawSocketHandle());
    reader.stop();

    const juce::ScopedLock lock(socketLock);
    connected = false;
    socket.reset();
}

void TcpConnection::addConnectionStateListener(std::function<void(bool)> listener)
{
    const juce::ScopedLock lock(socketLock);
    stateListeners.push_back(std::move(listener));
}

bool TcpConnection::isConnected() const
{
    return connected;
}

juce::String TcpConnection::getConnectedHostName() const
{
    const auto current = getSocket();
    return current != nullptr ? current->getHostName() : juce::String();
}

int TcpConnection::writeData(const void* data, int size)
{
    const auto current = getSocket();
    if (current == nullptr || !connected)
        return -1;

    const std::scoped_lock lock(sendLock);
    const int written = writeFully(current->getRawSocketHandle(), data, size, stallTimeout);
    if (written > 0 && written < size)
        interruptSocket(current->getRawSocketHandle());
    return written;
}

int TcpConnection::getHeaderSize() const
{
    return headerBytes;
}

bool TcpConnection::sendMessage(juce::MemoryOutputStream& message, const Endpoint&)
{
    if (message.getDataSize() < headerBytes || message.getDataSize() - headerBytes > maxBodyBytes)
        return false;

    const auto size = static_cast<int>(message.getDataSize());
    message.setPosition(0);
    message.writeInt(static_cast<int>(frameMagic));
    message.writeInt(size - headerBytes);
    return writeData(message.getData(), size) == size;
}

bool TcpConnection::readNextMessage(juce::StreamingSocket& readable)
{
    const auto length = readHeader(readable);
    if (!length)
        return false;
    if (*length == 0)
        return true;

    juce::MemoryBlock body(static_cast<std::size_t>(*length));
    if (!readExactly(readable, body.getData(), *length))
        return false;

    messageReceived(body);
    return true;
}

void TcpConnection::connectionMade()
{
    notifyStateListeners(true);
}

void TcpConnection::connectionLost()
{
    notifyStateListeners(false);
}

std::shared_ptr<juce::StreamingSocket> TcpConnection::getSocket() const
{
    const juce::ScopedLock lock(socketLock);
    return socket;
}

void TcpConnection::readUntilLost()
{
    const auto source = getSocket();
    while (waitAndReadNextMessage(*source))
    {
    }

    connected = false;
    interruptSocket(source->getRawSocketHandle());
    connectionLost();
}

bool TcpConnection::waitAndReadNextMessage(juce::StreamingSocket& source)
{
    if (source.waitUntilReady(true, -1) <= 0 || reader.threadShouldExit())
        return false;
    if (!isReadSuspended())
        return readNextMessage(source);

    reader.wait(suspendedPollMs);
    return true;
}

void TcpConnection::notifyStateListeners(bool isNowConnected)
{
    const juce::ScopedLock lock(socketLock);
    for (const auto& listener : stateListeners)
        listener(isNowConnected);
}

} // namespace kavri::ipc
