/*
 * Drives a TcpConnection from the far end of a socket, where the test writes and reads raw bytes.
 * Link joins the two and collects message bodies and connection states in inboxes that can be
 * waited on. A frame is a four-byte marker, a four-byte length and the body, with the low byte
 * first. The tests cover cut and broken frames, concurrent and stalled writes, and connecting anew
 * while a frame is incomplete.
 */
#include "transport/TcpConnection.h"

#include "support/Inbox.h"
#include "support/RawSocket.h"
#include "transport/TcpListener.h"
#include "transport/plugin_device/HostEvents.h"

#include <gmock/gmock.h>

#include <csignal>

namespace
{
using namespace kavri::ipc;
using namespace std::chrono_literals;
using test::fromHex;
using testing::ElementsAre;

struct Link
{
    explicit Link(std::chrono::milliseconds stallTimeout = test::patience) : connection(stallTimeout)
    {
        // Both listeners are set before the socket is handed over, or the first state and early
        // frames could be missed.
        connection.setRawMessageListener([this](const auto& body) { bodies.add({body.begin(), body.end()}); });
        connection.addConnectionStateListener([this](bool state) { states.add(state); });
        connection.initialiseWithSocket(peer.takeOtherEnd());
    }

    test::RawSocket peer;
    test::Inbox<std::string> bodies;
    test::Inbox<bool> states;
    // Declared last so that it is destroyed first: its callbacks write to the inboxes above, which
    // must outlive it.
    TcpConnection connection;
};

TEST(TcpConnection, SendsTheCapabilityQueryAsHostsExpectIt)
{
    Link link;
    EXPECT_TRUE(link.connection.sendEvent(tonvale::QueryCaps()));
    // After the marker comes the length 8, which counts only the event's id and the target id 0,
    // not the header itself.
    EXPECT_EQ(link.peer.read(16), fromHex("2C 9E B4 F2 08 00 00 00 D2 0E 24 C1 00 00 00 00"));
}

TEST(TcpConnection, DeliversFramesHoweverTheyAreCutAndSkipsEmptyOnes)
{
    Link link;
    // One byte per write forces the reader to put together header and body from pieces. The second
    // write does the opposite, with two frames at once. The empty frame in between must not appear
    // among the bodies.
    for (const char byte : fromHex("2C9EB4F2 02000000 6162 2C9EB4F2 00000000"))
        link.peer.write({&byte, 1});
    link.peer.write(fromHex("2C9EB4F2 01000000 63 2C9EB4F2 01000000 64"));
    EXPECT_THAT(link.bodies.await(3), ElementsAre("ab", "c", "d"));
}

TEST(TcpConnection, ABrokenFrameLosesTheConnectionAndDeliversNothing)
{
    // In turn: a wrong last marker byte, a length of 0x04000001, which is one more than 64 MiB, a
    // negative length, a body with 2 of its 8 bytes, and a header cut after three bytes. The flag
    // marks the frames that are merely incomplete, where the connection is lost only once the peer
    // closes.
    const std::pair<const char*, bool> cases[] = {{"2C9EB4F3 08000000 0102030405060708", false},
                                                  {"2C9EB4F2 01000004", false},
                                                  {"2C9EB4F2 00000080", false},
                                                  {"2C9EB4F2 08000000 0102", true},
                                                  {"2C9EB4", true}};
    for (const auto& [frame, thenCloses] : cases)
    {
        SCOPED_TRACE(frame);
        Link link;
        link.peer.write(fromHex(frame));
        if (thenCloses)
            link.peer.close();

        EXPECT_THAT(link.states.await(2), ElementsAre(true, false));
        EXPECT_THAT(link.bodies.get(), testing::IsEmpty());
        EXPECT_FALSE(link.connection.isConnected());
        EXPECT_FALSE(link.connection.sendEvent(tonvale::QueryCaps()));
    }
}

TEST(TcpConnection, LargeWritesOfTwoThreadsArriveWholeAndUnmixed)
{
    Link link;
    constexpr int size = 2'000'000;
    const std::string a(size, 'a'), b(size, 'b');
    // The threads are declared after the strings and the link, so they are joined before these are
    // destroyed. The main thread has to read meanwhile, since the socket need not hold 4000000
    // bytes.
    const std::jthread first([&] { EXPECT_EQ(link.connection.writeData(a.data(), size), size); });
    const std::jthread second([&] { EXPECT_EQ(link.connection.writeData(b.data(), size), size); });

    const auto received = link.peer.read(2 * size);
    EXPECT_TRUE(received == a + b || received == b + a);
}

TEST(TcpConnection, APeerThatStopsReadingFailsTheWriteWithoutASignal)
{
    // Restores the default action, which would end the process, so that a setting made elsewhere
    // cannot hide a signal raised by the write.
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    Link link(50ms);
    const std::string data(8'000'000, 'x');
    // The peer never reads, so 8000000 bytes fill the buffers and the write gives up after 50 ms
    // without progress. It returns what it managed, and the connection is then lost for later
    // writes too.
    EXPECT_LT(link.connection.writeData(data.data(), std::ssize(data)), std::ssize(data));
    EXPECT_LE(link.connection.writeData("x", 1), 0);
    EXPECT_THAT(link.states.await(2), ElementsAre(true, false));
    std::signal(SIGPIPE, previous);
}

TEST(TcpConnection, ConnectsAgainInMidFrameButNeverToAWrappedPort)
{
    // 70000 - 65536 = 4464, so a port cut to 16 bits would find this listener and the first
    // attempt would wrongly succeed.
    const TcpListener listener(4464, {}, [](auto) {});
    Link link;
    link.peer.write(fromHex("2C9EB4F2 08000000 01"));

    EXPECT_FALSE(link.connection.connectToSocket("127.0.0.1", 70000, 10'000));
    EXPECT_TRUE(link.connection.connectToSocket("127.0.0.1", 4464, 10'000));
    EXPECT_EQ(link.connection.getConnectedHostName(), "127.0.0.1");
    // The refused attempt has already closed the old connection, which gives the first false. The
    // second attempt gives true, and the last false comes when the listener drops the socket it
    // accepted.
    EXPECT_THAT(link.states.await(4), ElementsAre(true, false, true, false));
}

} // namespace
