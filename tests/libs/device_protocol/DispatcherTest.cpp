#include "Link.h"
#include "device_protocol/KavriIODeviceManagers.h"
#include "support/Inbox.h"
#include "transport/TcpListener.h"

#include <gmock/gmock.h>

namespace
{
using namespace kavriio;
using namespace std::chrono_literals;
using test::fromHex;
using testing::ElementsAre;

/** Lacks its required field. */
Acknowledge refusal(const std::string& text)
{
    Acknowledge message;
    message.set_errormessage(text);
    return message;
}

struct ListeningLink : Link
{
    test::Inbox<std::string> texts;
    Subscription<Acknowledge> handler{connection, [this](const auto& message) { texts.add(message.errormessage()); }};
};

TEST(Dispatcher, WritesTheEnvelopeThatDevicesExpect)
{
    Link link;
    Request request;
    request.set_requesttype(Request::RequestType_kGetProtocolInfo);
    request.set_deviceindex(0);

    EXPECT_EQ(link.dispatcher.send(request), 0);
    EXPECT_EQ(link.dispatcher.send(Ping()), 0);
    EXPECT_EQ(link.peer.read(19), fromHex("21 01 FF 00 00 00 04 5D D5 E4 FE 00 03 C2 F0 08 08 10 00"));
    EXPECT_EQ(link.peer.read(15), fromHex("21 01 FF 00 00 00 00 50 1D 3D 63 00 00 00 00"));
}

TEST(Dispatcher, TellsByHowMuchAMessageIsTooLongAndWhenThePeerHasGone)
{
    Link link;
    link.dispatcher.messageLimit = 460;
    const auto longest = refusal(std::string(442, 'x'));
    EXPECT_EQ(link.dispatcher.send(refusal(std::string(443, 'y'))), 1);
    EXPECT_EQ(link.dispatcher.send(longest), 0);
    EXPECT_EQ(link.peer.read(460), envelopeOf(longest));

    link.peer.close();
    ASSERT_TRUE(test::runUntil([&] { return !link.connection.isConnected(); }));
    EXPECT_EQ(link.dispatcher.send(Ping()), -1);
}

TEST(Dispatcher, AcceptsEnvelopesByteByByteTogetherAndAfterGarbage)
{
    ListeningLink link;
    for (const char byte : fromHex("2101FF 00000003 014A058B 000043F8 120147"))
        link.peer.write({&byte, 1});
    link.peer.write(envelopeOf(refusal("a")) + envelopeOf(refusal("b")));
    for (const auto& garbage :
         {fromHex("21"), fromHex("2101"), fromHex("2101FF FFFFFFFF"), test::randomBytes(20'000, 1)})
        link.peer.write(garbage + envelopeOf(refusal("c")));

    EXPECT_THAT(link.texts.await(7), ElementsAre("G", "a", "b", "c", "c", "c", "c"));
}

TEST(Dispatcher, DropsDamagedUnparsableAndOverlongEnvelopes)
{
    ListeningLink link;
    auto flipped = envelopeOf(refusal("a"));
    flipped.back() ^= 2;
    const auto unparsable = fromHex("2101FF 00000001 014A058B 00000012 12");
    const std::string longestText(32748, 'x');
    ASSERT_EQ(envelopeOf(refusal(longestText)).size(), maxEnvelopeBytes);

    link.peer.write(flipped + unparsable + envelopeOf(refusal(longestText + 'x')) + envelopeOf(refusal(longestText)));
    EXPECT_TRUE(link.texts.await(1) == std::vector{longestText});
}

TEST(Dispatcher, GivesUpAnEnvelopeWhenThePeerPausesButNotWhenAHandlerDoes)
{
    ListeningLink link;
    const std::string longerThanOneRead(2000, 'x');
    {
        const auto dawdle = [](const Ping&) { std::this_thread::sleep_for(1100ms); };
        const Subscription<Ping> slow(link.connection, dawdle);
        link.peer.write(envelopeOf(Ping()) + envelopeOf(refusal(longerThanOneRead)) +
                        envelopeOf(refusal("cut")).substr(0, 9));
        ASSERT_EQ(link.texts.await(1).size(), 1u);
    }
    test::runFor(2s);
    link.peer.write(envelopeOf(refusal("next")));
    EXPECT_THAT(link.texts.await(2), ElementsAre(longerThanOneRead, "next"));
}

TEST(KavriIODeviceManagers, OpensTcpAddressesWithItsOwnPrefix)
{
    const juce::MemoryBlock prefix("\xAA\xAA\x55", 3);
    const auto registry = KavriIODeviceManagers::create({0xAA, 0xAA, 0x55});

    TcpDeviceConnection serverConnection;
    Dispatcher server(serverConnection, prefix);
    const auto answer = [&](const Ping&)
    {
        serverConnection.writeData("\xAA", 1);
        server.send(Pong());
    };
    const Subscription<Ping> pings(serverConnection, answer);
    const kavri::ipc::TcpListener listener(4464, {},
                                           [&](auto s) { serverConnection.initialiseWithSocket(std::move(s)); });

    for (const auto* address : {"UDP:127.0.0.1:4464", "TCP", "TCP:127.0.0.1:1", "TCP:127.0.0.1:70000"})
        EXPECT_EQ(registry->connect(address), nullptr) << address;

    auto connection = registry->connect("tcp:127.0.0.1:4464:x");
    KavriIODeviceManagers::create();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->getConnectedHostName(), "TCP:127.0.0.1:4464:x");

    Dispatcher client(std::move(connection), prefix);
    std::atomic<bool> answered = false;
    const Subscription<Pong> pongs(client.getConnection(), [&](const Pong&) { answered = true; });
    client.send(Ping());
    EXPECT_TRUE(test::runUntil([&] { return answered.load(); }));
}

} // namespace
