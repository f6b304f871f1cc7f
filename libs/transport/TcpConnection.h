#pragma once

#include "Connection.h"
#include "WorkerThread.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace kavri::ipc
{

/** Carries events over a TCP stream, each in a frame of a magic word, a length and the body.

    Any thread may send. A frame that is cut short, too long or has the wrong magic loses the connection, and nothing
    reconnects by itself. A derived class calls disconnect() first thing in its destructor.
*/
class TcpConnection : public Connection
{
public:
    static constexpr int maxBodyBytes = 64 * 1024 * 1024;

    /** A send fails when the peer has taken nothing for `sendStallTimeout`. */
    explicit TcpConnection(std::chrono::milliseconds sendStallTimeout = std::chrono::seconds(5));
    ~TcpConnection() override;

    /** Ends a present connection and makes a new one. */
    bool connectToSocket(const juce::String& host, int port, int timeoutMs);

    /** Adopts a connected socket and starts reading. A server registers its handlers first, to miss nothing. */
    void initialiseWithSocket(std::unique_ptr<juce::StreamingSocket> connectedSocket);

    /** Waits for the reader thread, so neither a handler nor a state listener may call it. */
    void disconnect();

    /** The listener hears true on connecting and false, on the reader thread, when the connection has ended. */
    void addConnectionStateListener(std::function<void(bool)> listener);

    /** False as soon as the peer has closed or broken the stream. */
    bool isConnected() const override;
    juce::String getConnectedHostName() const override;

    /** Writes of different threads never mix. One that fails half way ends the connection, whose stream is spoilt. */
    int writeData(const void* data, int size) override;

    int getHeaderSize() const override;
    bool sendMessage(juce::MemoryOutputStream& message, const Endpoint& destination) override;

protected:
    /** Called on the reader thread when the socket is readable. False loses the connection. */
    virtual bool readNextMessage(juce::StreamingSocket& readable);

    /** True leaves what has arrived in the socket for now. */
    virtual bool isReadSuspended() const { return false; }

    virtual void connectionMade();
    virtual void connectionLost();

private:
    std::shared_ptr<juce::StreamingSocket> getSocket() const;
    void readUntilLost();
    bool waitAndReadNextMessage(juce::StreamingSocket& source);
    void notifyStateListeners(bool isNowConnected);

    const std::chrono::milliseconds stallTimeout;
    std::mutex sendLock;
    juce::CriticalSection socketLock;
    std::shared_ptr<juce::StreamingSocket> socket; ///< shared with the threads that are reading or writing
    std::vector<std::function<void(bool)>> stateListeners;
    std::atomic<bool> connected = false;
    WorkerThread reader{"TcpThread", [this] { readUntilLost(); }};
};

} // namespace kavri::ipc
