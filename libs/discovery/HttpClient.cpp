#include "HttpClient.h"

#include "HeaderText.h"
#include "HttpResponse.h"
#include "core/LogFacade.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>
#include <functional>

namespace upnp
{
namespace
{

std::string composeRequest(const utility::URLDetails& url, const std::string& accept)
{
    if (hasControlCharacters(url.path) || hasControlCharacters(accept))
        throw std::invalid_argument("control character in request");

    std::string request = "GET " + (url.path.empty() ? "/" : url.path) + " HTTP/1.0\r\n";
    request += "Host: " + url.host + "\r\n";
    request += "Accept: " + (accept.empty() ? "*/xml" : accept) + "\r\n";
    return request + "Connection: close\r\n\r\n";
}

/** One exchange. */
class client
{
public:
    client(const utility::URLDetails& url, const std::string& accept)
        : server(asio::ip::make_address_v4(url.host), url.port), request(composeRequest(url, accept))
    {
    }

    std::optional<std::string> fetch(std::stop_token stop, std::chrono::milliseconds timeout)
    {
        const std::stop_callback onStop(stop, [this] { io.stop(); });
        try
        {
            socket.async_connect(server, std::bind_front(&client::connected, this));
            io.run_for(timeout);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
        return response.isComplete() ? std::optional(response.body()) : std::nullopt;
    }

private:
    void connected(const asio::error_code& error)
    {
        if (!error)
            asio::async_write(socket, asio::buffer(request), std::bind_front(&client::written, this));
    }

    void written(const asio::error_code& error, std::size_t)
    {
        if (!error)
            readMore();
    }

    void readMore() { socket.async_read_some(asio::buffer(chunk), std::bind_front(&client::received, this)); }

    void received(const asio::error_code& error, std::size_t size)
    {
        response.append({chunk.data(), size});
        if (error == asio::error::eof)
            response.endOfStream();
        if (!error && !response.isComplete())
            readMore();
    }

    const asio::ip::tcp::endpoint server;
    const std::string request;
    HttpResponse response;
    std::array<char, 8192> chunk;
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
};

} // namespace

std::string read_url(const utility::URLDetails& url, const std::string& accept, const std::string& logLabel,
                     std::stop_token stop, std::chrono::milliseconds timeout)
{
    if (auto body = client(url, accept).fetch(stop, timeout))
        return std::move(*body);

    if (!stop.stop_requested())
        KAVRI_LOGF(error, "Request timeout for %s", logLabel.c_str());
    throw std::runtime_error("request timed out");
}

} // namespace upnp
