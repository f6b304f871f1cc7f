#pragma once

#include "Connection.h"
#include "DatagramMessage.h"
#include "WorkerThread.h"

#include <mutex>
#include <optional>

namespace kavri::ipc
{

/** Carries events in UDP datagrams, to one host or as a broadcast. Any thread may send. */
class UdpConnection final : public Connection
{
public:
    using DatagramReceiver = std::function<void(std::string_view)>;

    /** Binds to the port (0: any free one, negative: none) on the address (empty: all) and, given a priority, starts
        reading. An unbound connection can still send.

        A `plainReceiver` gets every datagram as it is, on the reader thread, and no events are delivered.
    */
    UdpConnection(int port, std::optional<juce::Thread::Priority> readerPriority, const juce::String& bindAddress = {},
                  DatagramReceiver plainReceiver = {});
    ~UdpConnection() override;

    /** -1 when unbound. */
    int getBoundPort() const { return socket.getBoundPort(); }

    /** Whether the socket is bound. */
    bool isConnected() const override { return getBoundPort() >= 0; }
    juce::String getConnectedHostName() const override { return {}; }

    /** Throws std::logic_error: a datagram needs a destination. */
    int writeData(const void* data, int size) override;

    int getHeaderSize() const override { return datagramHeaderBytes; }
    bool sendMessage(juce::MemoryOutputStream& message, const Endpoint& destination) override;

    /** Sends the bytes as one datagram without a header. */
    bool sendDatagram(std::string_view datagram, const Endpoint& destination);

private:
    void readDatagrams();

    const DatagramReceiver plainDatagramReceiver;
    juce::DatagramSocket socket{true};
    std::recursive_mutex sendLock;
    DatagramAssembler assembler;
    WorkerThread reader{"UdpServer", [this] { readDatagrams(); }};
};

} // namespace kavri::ipc
