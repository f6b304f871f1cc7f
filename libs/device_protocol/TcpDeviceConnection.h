#pragma once

#include "KavriIOEnvelopeParser.h"
#include "transport/TcpConnection.h"

class PingHandler;

namespace kavriio
{
class Dispatcher;

/** The prefix that device connections made from now on look for. Empty stands for the default. Any thread. */
void setReaderPrefix(const juce::MemoryBlock& prefix);
} // namespace kavriio

/** A TCP connection that carries envelopes in place of the transport's frames; a kavriio::Dispatcher speaks on it.

    A client gets one from KavriIODeviceManagers. A server makes one, puts a dispatcher and its handlers on it, and
    only then calls initialiseWithSocket with the socket that it has accepted.
*/
class TcpDeviceConnection final : public kavri::ipc::TcpConnection, private KavriIOEnvelopeParser
{
public:
    explicit TcpDeviceConnection(juce::String hostAndPort = {});
    ~TcpDeviceConnection() override;

    /** "TCP:host:port", the address under which the registry opens this connection. */
    juce::String getConnectedHostName() const override { return "TCP:" + address; }

    /** Starts the keep-alive (see PingHandler) unless it runs already, and adds the callback to it. */
    void watch(kavriio::Dispatcher& dispatcher, std::function<void()> onLost,
               std::chrono::milliseconds silenceInterval = std::chrono::seconds(5));
    void stopWatching();

private:
    bool readNextMessage(juce::StreamingSocket& readable) override;
    void envelopeReceived(const juce::MemoryBlock& envelope) override { messageReceived(envelope); }

    const juce::String address;
    std::chrono::steady_clock::time_point lastReadTime;
    std::mutex keepAliveLock;
    std::unique_ptr<PingHandler> keepAlive;
};
