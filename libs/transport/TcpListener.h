#pragma once

#include "WorkerThread.h"

namespace kavri::ipc
{

/** The serving end of TCP connections: accepts sockets on a thread of its own until it is destroyed. */
class TcpListener
{
public:
    using SocketReceiver = std::function<void(std::unique_ptr<juce::StreamingSocket>)>;

    /** Port 0 takes any free port and an empty address every interface. Throws std::runtime_error if that fails. */
    TcpListener(int port, const juce::String& bindAddress, SocketReceiver onAccepted);
    ~TcpListener();

    int getPort() const { return socket.getBoundPort(); }

private:
    void acceptUntilStopped();

    const SocketReceiver receiver;
    juce::StreamingSocket socket;
    WorkerThread acceptor{"TcpListener", [this] { acceptUntilStopped(); }};
};

} // namespace kavri::ipc
