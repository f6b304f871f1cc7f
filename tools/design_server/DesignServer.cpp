/*
 * Serves HTTP on one background thread, with one POST for each connection. The serve loop takes a
 * client, readPostedBody extracts its body or gives nothing, the handler turns the body into a
 * response, and send writes it out. The next client waits until that is done.
 */
#include "DesignServer.h"

#include "dsp/server/DesignExchange.h"

namespace
{

// The loop looks at its stop token between waits, so this bounds how long an idle server takes to
// shut down.
constexpr int acceptPollMs = 50;
constexpr int readTimeoutMs = 5000;
constexpr std::size_t maxHeadBytes = 16384;
constexpr int badRequest = 400;

// Gathers partial deliveries until count bytes are there. The time limit applies to each wait, not
// to the whole transfer.
bool readExactly(juce::StreamingSocket& socket, char* into, int count)
{
    while (count > 0 && socket.waitUntilReady(true, readTimeoutMs) == 1)
    {
        const int received = socket.read(into, count, false);
        if (received <= 0)
            break;
        into += received;
        count -= received;
    }
    return count == 0;
}

std::optional<juce::MemoryBlock> readPostedBody(juce::StreamingSocket& socket)
{
    std::string head;
    // Reading single bytes leaves the body untouched in the socket.
    for (char next = 0; !head.ends_with("\r\n\r\n"); head += next)
        if (head.size() > maxHeadBytes || !readExactly(socket, &next, 1) || next < 0)
            return std::nullopt;

    // The leading line break keeps a longer header name that ends in these words from matching. A
    // missing header gives 0, which is refused below.
    const int length = juce::String(head).fromFirstOccurrenceOf("\r\nContent-Length:", false, true).getIntValue();
    if (!head.starts_with("POST ") || length <= 0 || length > design_exchange::maxMessageBytes)
        return std::nullopt;

    juce::MemoryBlock body(static_cast<size_t>(length));
    return readExactly(socket, body.begin(), length) ? std::optional(body) : std::nullopt;
}

void send(juce::StreamingSocket& socket, const DesignServer::Response& response)
{
    juce::MemoryOutputStream message;
    message << "HTTP/1.1 " << response.status << " \r\nContent-Type: application/octet-stream\r\nContent-Length: "
            << static_cast<int>(response.body.getSize()) << "\r\nConnection: close\r\n\r\n"
            << response.body;
    socket.write(message.getData(), static_cast<int>(message.getDataSize()));
}

} // namespace

DesignServer::Response DesignServer::design(const juce::MemoryBlock& request)
{
    using namespace design_exchange;
    try
    {
        return {.body = encode(answer(decodeRequest(request)))};
    }
    catch (const std::exception&)
    {
        // An exception that left the server's thread would end the program, so a failed request
        // becomes a 400 without a body.
        return {badRequest, {}};
    }
}

DesignServer::DesignServer(int port, const juce::String& host, Handler handler) : respond(std::move(handler))
{
    if (!listener.createListener(port, host))
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));

    // The listener knows the real port when 0 was asked for.
    url = "http://" + host + ":" + juce::String(listener.getBoundPort()) + "/";
    thread = std::jthread(std::bind_front(&DesignServer::serve, this));
}

// The thread is the last member and so goes first: it is told to stop and joined while the
// listener and the handler still exist.
DesignServer::~DesignServer() = default;

void DesignServer::serve(std::stop_token stop)
{
    while (!stop.stop_requested())
    {
        if (listener.waitUntilReady(true, acceptPollMs) != 1)
            continue;

        if (const std::unique_ptr<juce::StreamingSocket> client{listener.waitForNextConnection()})
        {
            const auto body = readPostedBody(*client);
            send(*client, body ? respond(*body) : Response{badRequest, {}});
        }
    }
}
