/*
 * Answers SSDP searches from a thread of its own and multicasts notifications on request. The
 * receiving socket, its buffer and the searcher's address belong to that thread once it runs.
 * Notifications go through a short-lived socket instead and read only constant strings, which is
 * why announce needs no lock.
 */
#include "Responder.h"

#include "discovery/HeaderText.h"
#include "discovery/Ssdp.h"

#include <asio/io_context.hpp>
#include <asio/ip/multicast.hpp>
#include <asio/ip/udp.hpp>

#include <array>
#include <thread>

namespace ssdp_responder
{
namespace
{

using asio::ip::udp;

udp::endpoint group()
{
    return {asio::ip::make_address_v4(upnp::ssdpGroup), upnp::ssdpPort};
}

} // namespace

struct Responder::Impl
{
    Impl(const std::string& location, const std::string& usn, std::string ownTarget)
        : identity("CACHE-CONTROL: max-age=1800\r\nLOCATION: " + location + "\r\nUSN: " + usn + "\r\n"),
          target(std::move(ownTarget))
    {
        // Bound to the group rather than to any address, or it would take the answers that are sent to this host.
        socket.set_option(udp::socket::reuse_address(true));
        // The reuse option has to be set before this, or a second socket on the same port could
        // not bind.
        socket.bind(group());
        socket.set_option(asio::ip::multicast::join_group(group().address()));
        // Queues the first receive before the thread starts, since run would return at once
        // without work.
        receive();
        thread = std::jthread([this] { io.run(); });
    }

    ~Impl() { io.stop(); }

    void receive()
    {
        const auto received = [this](const asio::error_code& error, std::size_t size)
        {
            if (!error && isSearchForUs({buffer.data(), size}))
                answer();
            // Comes after the answer, because a new receive may overwrite both the buffer and the
            // searcher's address.
            receive();
        };
        socket.async_receive_from(asio::buffer(buffer), searcher, received);
    }

    bool isSearchForUs(std::string_view datagram) const
    {
        const auto wanted = upnp::parseHeaders(datagram)["ST"];
        return upnp::isSearch(datagram) && (wanted == target || wanted == "ssdp:all");
    }

    void answer()
    {
        // A search for "ssdp:all" also gets our own target back, not the text that was searched
        // for. The identity ends its last line, so the final line break makes the blank line that
        // closes the headers.
        const auto response = "HTTP/1.1 200 OK\r\nEXT:\r\nST: " + target + "\r\n" + identity + "\r\n";
        asio::error_code ignored;
        // The overload with an error code keeps an unreachable searcher from throwing out of run,
        // which would end the program.
        socket.send_to(asio::buffer(response), searcher, 0, ignored);
    }

    const std::string identity;
    const std::string target;
    asio::io_context io;
    udp::socket socket{io, udp::v4()};
    udp::endpoint searcher;
    std::array<char, 4096> buffer;
    std::jthread thread;
};

Responder::Responder(const std::string& location, const std::string& usn, std::string target)
    : impl(std::make_unique<Impl>(location, usn, std::move(target)))
{
}

Responder::~Responder() = default;

void Responder::announce(const std::string& subtype) const
{
    multicast(std::string("NOTIFY * HTTP/1.1\r\nHOST: ") + upnp::ssdpGroup + ":" + std::to_string(upnp::ssdpPort) +
              "\r\nNT: " + impl->target + "\r\nNTS: " + subtype + "\r\n" + impl->identity + "\r\n");
}

void multicast(const std::string& datagram)
{
    asio::io_context io;
    udp::socket(io, udp::v4()).send_to(asio::buffer(datagram), group());
}

} // namespace ssdp_responder
