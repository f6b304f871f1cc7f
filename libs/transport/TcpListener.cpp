#include "TcpListener.h"

#include "Sockets.h"

namespace kavri::ipc
{
namespace
{
constexpr int retryPauseMs = 50;
}

TcpListener::TcpListener(int port, const juce::String& bindAddress, SocketReceiver onAccepted)
    : receiver(std::move(onAccepted))
{
    if (!socket.createListener(port, bindAddress))
        throw std::runtime_error("Cannot listen on TCP port " + std::to_string(port));
    acceptor.startThread();
}

TcpListener::~TcpListener()
{
    acceptor.signalThreadShouldExit();
    interruptSocket(socket.getRawSocketHandle());
    acceptor.stop();
}

void TcpListener::acceptUntilStopped()
{
    while (!acceptor.threadShouldExit())
    {
        if (std::unique_ptr<juce::StreamingSocket> accepted{socket.waitForNextConnection()})
            receiver(std::move(accepted));
        else
            acceptor.wait(retryPauseMs);
    }
}

} // namespace kavri::ipc
