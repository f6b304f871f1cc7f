#include "UdpConnection.h"

#include "Sockets.h"

namespace kavri::ipc
{

UdpConnection::UdpConnection(int port, std::optional<juce::Thread::Priority> readerPriority,
                             const juce::String& bindAddress, DatagramReceiver plainReceiver)
    : plainDatagramReceiver(std::move(plainReceiver))
{
    if (port >= 0 && socket.bindToPort(port, bindAddress) && readerPriority)
        reader.startThread(*readerPriority);
}

UdpConnection::~UdpConnection()
{
    reader.signalThreadShouldExit();
    interruptSocket(socket.getRawSocketHandle());
    reader.stop();
}

int UdpConnection::writeData(const void*, int)
{
    throw std::logic_error("The method or operation is not implemented.");
}

bool UdpConnection::sendMessage(juce::MemoryOutputStream& message, const Endpoint& destination)
{
    const auto size = message.getDataSize();
    if (size == 0)
        return true;
    if (size < datagramHeaderBytes || size - datagramHeaderBytes > maxDatagramMessageBytes)
        return false;

    writeDatagramHeader(message);
    const std::string_view bytes(static_cast<const char*>(message.getData()), size);

    const std::scoped_lock lock(sendLock);
    for (std::size_t offset = 0; offset < size; offset += maxDatagramBytes)
        if (!sendDatagram(bytes.substr(offset, maxDatagramBytes), destination))
            return false;
    return true;
}

bool UdpConnection::sendDatagram(std::string_view datagram, const Endpoint& destination)
{
    const auto size = static_cast<int>(datagram.size());
    const std::scoped_lock lock(sendLock);
    return isValidPort(destination.port) &&
           socket.write(destination.address.toString(), destination.port, datagram.data(), size) == size;
}

void UdpConnection::readDatagrams()
{
    std::vector<char> buffer(maxDatagramBytes);
    while (socket.waitUntilReady(true, -1) > 0 && !reader.threadShouldExit())
    {
        const int size = socket.read(buffer.data(), static_cast<int>(buffer.size()), false);
        const std::string_view datagram(buffer.data(), static_cast<std::size_t>(std::max(size, 0)));

        if (plainDatagramReceiver)
            plainDatagramReceiver(datagram);
        else if (assembler.processDatagram(datagram))
            messageReceived(assembler.getMessage());
    }
}

} // namespace kavri::ipc
