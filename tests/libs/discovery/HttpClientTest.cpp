/*
 * Tests the HTTP client that loads descriptions, against a local server that sends prepared raw
 * responses. A response ends either at its announced length or when the server closes the
 * connection, and whatever falls short of a whole good answer is reported as a timeout. Input that
 * cannot form a request throws another type of exception. The response parser is also tested by
 * itself.
 */
#include "discovery/HttpClient.h"
#include "discovery/HttpResponse.h"
#include "ssdp_responder/DescriptionServer.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

namespace
{

using namespace upnp;
using namespace testing;
using namespace std::literals;
using ssdp_responder::DescriptionServer;
using Afterwards = DescriptionServer::Afterwards;

struct HttpClient : Test
{
    // Passes an empty path, which the client requests as "/", the path under which the response is
    // stored.
    std::string fetch(std::string response, Afterwards afterwards, std::chrono::milliseconds timeout = test::patience)
    {
        server.serveRaw("/", std::move(response), afterwards);
        return read_url({"127.0.0.1", server.port(), ""}, "", "label", {}, timeout);
    }

    const std::string ok = "HTTP/1.1 200 OK\r\n";
    DescriptionServer server;
};

TEST_F(HttpClient, EndsAtTheAnnouncedLengthOrWhenTheServerCloses)
{
    // The connection stays open, so the length alone can end this answer. The s suffix keeps the
    // zero byte that a plain literal conversion would stop at.
    EXPECT_EQ(fetch(ok + "Content-Length: 3\r\n\r\na\0c"s, Afterwards::keepOpen), "a\0c"s);
    EXPECT_EQ(server.requests().at(0),
              "GET / HTTP/1.0\r\nHost: 127.0.0.1\r\nAccept: */xml\r\nConnection: close\r\n\r\n");

    const std::string largest(HttpResponse::maxBodyBytes, 'x');
    // Compares inside EXPECT_TRUE because EXPECT_EQ would print both huge strings on failure.
    EXPECT_TRUE(fetch(ok + "Server: any\r\n\r\n" + largest, Afterwards::close) == largest);
    EXPECT_EQ(fetch(ok + "\r\n", Afterwards::close), "");
}

TEST_F(HttpClient, FailsWithoutAWholeAnswer)
{
    const auto timesOut = ThrowsMessage<std::runtime_error>(StrEq("request timed out"));
    // In turn: no answer, an unfinished head, a wrong status, a wrong protocol, four of five
    // bytes, a length that is no number, one beyond 64 bits, a body one byte too long, and an
    // oversized head. The server closes each time, yet the message is that of a timeout.
    for (const auto& response : {""s, ok, "HTTP/1.1 404 Not Found\r\n\r\nbody"s, "FTP/1.1 200 OK\r\n\r\nbody"s,
                                 ok + "Content-Length: 5\r\n\r\nfour", ok + "Content-Length: many\r\n\r\nbody",
                                 ok + "Content-Length: 99999999999999999999\r\n\r\nbody",
                                 ok + "\r\n" + std::string(HttpResponse::maxBodyBytes + 1, 'x'),
                                 ok + std::string(2 * HttpResponse::maxHeadBytes, 'x') + "\r\n\r\nbody"})
        EXPECT_THAT([&] { fetch(response, Afterwards::close); }, timesOut) << response.substr(0, 80);

    // Without a length on an open connection the client cannot know that the body is complete, so
    // what has arrived must not be returned.
    EXPECT_THAT([&] { fetch(ok + "\r\nmore may follow", Afterwards::keepOpen, 50ms); }, timesOut);
    EXPECT_THAT([] { read_url({"127.0.0.1", 1, "/"}, "", "nobody listens"); }, timesOut);
}

TEST_F(HttpClient, RefusesWhatCannotBeRequested)
{
    EXPECT_THROW(read_url({"999.0.0.1", server.port(), "/"}, "", ""), std::system_error);
    // A line break in the path or in the second argument would start a further header line, so it
    // is refused before sending.
    EXPECT_THROW(read_url({"127.0.0.1", server.port(), "/\r\nX: y"}, "", ""), std::invalid_argument);
    EXPECT_THROW(read_url({"127.0.0.1", server.port(), "/"}, "a\nX: y", ""), std::invalid_argument);
}

TEST(HttpResponse, CanArriveByteByByte)
{
    HttpResponse response;
    // The body is itself a blank line twice over, so the parser must count four bytes and not look
    // for another end of head. Taking X-Content-Length for the length would end it after one byte.
    for (const auto byte : "HTTP/1.0 200 OK\r\ncontent-length: 4\r\nX-Content-Length: 1\r\n\r\n\r\n\r\n"sv)
    {
        ASSERT_FALSE(response.isComplete());
        response.append({&byte, 1});
    }
    EXPECT_TRUE(response.isComplete());
    EXPECT_EQ(response.body(), "\r\n\r\n");
}

} // namespace
