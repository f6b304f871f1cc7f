/*
 * Answers HTTP requests from a table of prepared byte strings. One thread runs the io_context: it
 * accepts a connection, reads up to the blank line, logs the request, looks up its path and writes
 * the answer. Callers fill the table and read the log from their own threads, so both are touched
 * only under the mutex. Each connection lives in a shared Exchange that its pending handler keeps
 * alive.
 */
#include "DescriptionServer.h"

#include "discovery/Ssdp.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace ssdp_responder
{
namespace
{

using asio::ip::tcp;

constexpr std::size_t maxRequestBytes = 16 * 1024;

struct Answer
{
    // Without a Content-Length, the closing connection is what tells the client that the answer is
    // over.
    std::string bytes = "HTTP/1.1 404 Not Found\r\n\r\n";
    DescriptionServer::Afterwards afterwards = DescriptionServer::Afterwards::close;
};

/** The connection closes when the last handler lets go of this. */
struct Exchange
{
    explicit Exchange(tcp::socket accepted) : socket(std::move(accepted)) {}

    tcp::socket socket;
    std::string request;
    Answer answer;
};

std::string pathOf(const std::string& request)
{
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

void write(std::shared_ptr<Exchange> exchange)
{
    const auto written = [exchange](const asio::error_code&, std::size_t)
    {
        // The waiting handler does nothing but own the exchange, so the socket stays open until
        // the client sends more or hangs up.
        if (exchange->answer.afterwards == DescriptionServer::Afterwards::keepOpen)
            exchange->socket.async_wait(tcp::socket::wait_read, [exchange](const asio::error_code&) {});
    };
    asio::async_write(exchange->socket, asio::buffer(exchange->answer.bytes), written);
}

/** Connecting a UDP socket sends nothing, but makes the system choose the interface. */
std::string addressFacingTheGroup()
{
    asio::io_context io;
    asio::ip::udp::socket probe(io);
    probe.connect({asio::ip::make_address_v4(upnp::ssdpGroup), upnp::ssdpPort});
    return probe.local_endpoint().address().to_string();
}

} // namespace

struct DescriptionServer::Impl
{
    void accept()
    {
        acceptor.async_accept(
            [this](const asio::error_code& error, tcp::socket socket)
            {
                if (!error)
                    read(std::make_shared<Exchange>(std::move(socket)));
                // Accepts again even after an error, so that one failed connection does not end
                // the server.
                accept();
            });
    }

    void read(std::shared_ptr<Exchange> exchange)
    {
        const auto received = [this, exchange](const asio::error_code& error, std::size_t)
        {
            if (error)
                return;
            // This is a copy made under the lock: the write goes on after the lock is released,
            // while serve may replace the table's entry.
            exchange->answer = answerTo(exchange->request);
            write(exchange);
        };
        // A request that reaches the limit without a blank line ends in an error, so it is neither
        // logged nor answered and its connection closes.
        asio::async_read_until(exchange->socket, asio::dynamic_buffer(exchange->request, maxRequestBytes), "\r\n\r\n",
                               received);
    }

    Answer answerTo(const std::string& request)
    {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        const auto found = answers.find(pathOf(request));
        return found == answers.end() ? Answer() : found->second;
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::endpoint(tcp::v4(), 0)};
    const std::uint16_t port = acceptor.local_endpoint().port();
    // Declared last, so it is destroyed and joined first, while the members that its handlers use
    // still exist.
    std::jthread thread;
};

DescriptionServer::DescriptionServer() : impl(std::make_unique<Impl>())
{
    // The first accept comes before the thread, because run returns at once when it has no work.
    impl->accept();
    impl->thread = std::jthread([&io = impl->io] { io.run(); });
}

DescriptionServer::~DescriptionServer()
{
    // Makes run return; otherwise the join in the thread's destructor would wait forever.
    impl->io.stop();
}

void DescriptionServer::serve(const std::string& path, const std::string& body, const std::string& contentType)
{
    serveRaw(path, "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void DescriptionServer::serveRaw(const std::string& path, std::string response, Afterwards afterwards)
{
    const std::scoped_lock lock(impl->mutex);
    impl->answers[path] = {std::move(response), afterwards};
}

std::uint16_t DescriptionServer::port() const
{
    return impl->port;
}

std::string DescriptionServer::location(const std::string& path) const
{
    return "http://" + addressFacingTheGroup() + ":" + std::to_string(port()) + path;
}

std::vector<std::string> DescriptionServer::requests() const
{
    const std::scoped_lock lock(impl->mutex);
    return impl->requests;
}

} // namespace ssdp_responder
