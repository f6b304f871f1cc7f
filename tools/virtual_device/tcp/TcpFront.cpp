/*
 * Accepts TCP clients and gives each its own ClientSession on the shared processor. A session
 * whose connection has ended is not removed at once, but when the next client arrives.
 */
#include "TcpFront.h"

#include "ClientSession.h"

#include "transport/TcpListener.h"

namespace virtual_device
{
namespace
{

class TcpFront final : public Front
{
public:
    TcpFront(Processor& processor, Faults& faults)
        : listener(processor.options.port, {},
                   [&](std::unique_ptr<juce::StreamingSocket> socket)
                   {
                       std::erase_if(sessions, [](const auto& session) { return !session->isConnected(); });
                       sessions.push_back(std::make_unique<ClientSession>(std::move(socket), processor, faults));
                   })
    {
    }

    std::uint16_t port() const override { return static_cast<std::uint16_t>(listener.getPort()); }

private:
    std::vector<std::unique_ptr<ClientSession>> sessions; ///< The listener's thread has them to itself.
    // Declared after sessions, so that it is made last and destroyed first, while the vector that
    // its callback fills still exists.
    kavri::ipc::TcpListener listener;
};

} // namespace

std::unique_ptr<Front> openTcpFront(Processor& processor, Faults& faults)
{
    if (processor.options.cascades != 1)
        throw std::invalid_argument("The TCP protocol knows only one cascade");
    return std::make_unique<TcpFront>(processor, faults);
}

} // namespace virtual_device
