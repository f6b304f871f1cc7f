#include "DiscoverySession.h"

#include "core/LogFacade.h"

#include <asio/io_context.hpp>
#include <asio/ip/multicast.hpp>
#include <asio/ip/udp.hpp>

#include <array>
#include <future>

namespace upnp
{

using asio::ip::udp;

class DiscoverySession::SsdpSocket
{
public:
    explicit SsdpSocket(DiscoverySession& session) : owner(session)
    {
        socket.open(udp::v4());
        socket.set_option(udp::socket::reuse_address(true));
        socket.bind({udp::v4(), ssdpPort});
        socket.set_option(asio::ip::multicast::join_group(group.address()));
        receive();
        ioThread = std::async(std::launch::async, [this] { io.run(); });
    }

    ~SsdpSocket()
    {
        io.stop();
        ioThread.wait();
    }

    void sendToGroup(const std::string& datagram) { socket.send_to(asio::buffer(datagram), group); }

private:
    static constexpr std::size_t maxDatagramBytes = 4096;

    void receive()
    {
        socket.async_receive_from(asio::buffer(buffer), sender,
                                  std::bind_front(&SsdpSocket::handle_receive_from, this));
    }

    void handle_receive_from(const asio::error_code& error, std::size_t size)
    {
        if (error)
            return;

        if (const std::string_view datagram(buffer.data(), size); !isSearch(datagram))
        {
            KAVRI_LOGF(trace, "Received response to M-SEARCH from %s", sender.address().to_string().c_str());
            owner.deliver(datagram);
        }
        receive();
    }

    DiscoverySession& owner;
    const udp::endpoint group{asio::ip::make_address_v4(ssdpGroup), ssdpPort};
    asio::io_context io;
    udp::socket socket{io};
    udp::endpoint sender;
    std::array<char, maxDatagramBytes> buffer;
    std::future<void> ioThread;
};

DiscoverySession::DiscoverySession() : socket(std::make_unique<SsdpSocket>(*this)) {}

DiscoverySession::~DiscoverySession() = default;

std::shared_ptr<DiscoverySession::CallbackToken> DiscoverySession::registerCallback(NotificationCallback callback)
{
    return callbacks.add(std::move(callback));
}

void DiscoverySession::deliver(std::string_view datagram)
{
    try
    {
        if (const auto heard = parseNotification(datagram))
            callbacks.forEach([&](const auto& callback)
                              { callback(heard->kind, heard->location, heard->usn, heard->target); });
    }
    catch (const std::exception&)
    {
        // A callback that throws costs one datagram, not the listener.
    }
}

void do_search(Session& session, const std::string& target, const std::string& userAgent)
{
    auto& discovery = dynamic_cast<DiscoverySession&>(session);
    KAVRI_LOGF(trace, "Sending M-SEARCH message...");
    discovery.socket->sendToGroup(composeSearch(target, userAgent));
}

} // namespace upnp
