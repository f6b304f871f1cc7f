/*
 * Tests messages sent as datagrams, from the header up to a whole event between two
 * UdpConnections. A message starts with a 16-byte header that holds its length and checksum, and
 * it may be spread over several datagrams. DatagramAssembler keeps the unfinished message between
 * calls and returns true when one is complete and undamaged.
 */
#include "transport/UdpConnection.h"

#include "support/Inbox.h"
#include "support/RawSocket.h"
#include "transport/CallbackHandler.h"
#include "transport/plugin_device/HostEvents.h"

#include <gmock/gmock.h>

namespace
{
using namespace kavri::ipc;

// The header needs the body's length and checksum, so its space is filled with zeros first and
// written once the body is in place.
std::string withHeader(const std::string& body)
{
    juce::MemoryOutputStream message;
    message.writeRepeatedByte(0, datagramHeaderBytes);
    message.write(body.data(), body.size());
    writeDatagramHeader(message);
    return {static_cast<const char*>(message.getData()), message.getDataSize()};
}

TEST(DatagramMessage, HasThePeersChecksum)
{
    EXPECT_EQ(datagramChecksum(""), 0x04C11DB7u);
    EXPECT_EQ(datagramChecksum("abc"), 0x6DBA8B7Cu);
    EXPECT_EQ(datagramChecksum("abcd"), 0xD56CCD26u);
    // The first 8 bytes are skipped. Then come the length 3 and the checksum 0x6DBA8B7C, both with
    // the low byte first, and the body.
    EXPECT_EQ(withHeader("abc").substr(8), test::fromHex("03000000 7C8BBA6D 616263"));
}

TEST(DatagramAssembler, CompletesOnlyUndamagedMessagesAndRecoversAtTheNextHeader)
{
    const auto whole = withHeader("abcdef");
    const auto head = whole.substr(0, whole.size() - 2);
    // The head ends after abcd, so e and f are still due. They complete the message once, and the
    // empty datagram after them does not complete it again. The others fail through a wrong byte,
    // one byte too many, a header one byte short, and a body over the limit.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{head, "e", "f", ""}, 1},
        {{withHeader("")}, 1},
        {{head, "eg"}, 0},
        {{head, "efg"}, 0},
        {{whole.substr(0, 15), "", test::randomBytes(500, 1)}, 0},
        {{withHeader(std::string(maxDatagramMessageBytes + 1, 'x'))}, 0}};

    // Shared by all cases on purpose: whatever a damaged message leaves behind must not spoil the
    // intact one that follows it.
    DatagramAssembler assembler;
    for (const auto& [datagrams, completed] : cases)
    {
        EXPECT_EQ(std::ranges::count_if(datagrams, [&](const auto& d) { return assembler.processDatagram(d); }),
                  completed);
        ASSERT_TRUE(assembler.processDatagram(whole));
        EXPECT_EQ(assembler.getMessage().toString(), "abcdef");
    }
}

TEST(UdpConnection, CarriesAnEventThatNeedsTwoDatagrams)
{
    UdpConnection receiver(0, juce::Thread::Priority::normal), sender(-1, std::nullopt);
    test::Inbox<std::vector<int>> lists;
    const CallbackHandler<tonvale::ChannelMapping> handler(receiver, [&](const auto& e) { lists.add(e.channels); });
    const Endpoint destination{juce::IPAddress::local(), receiver.getBoundPort()};

    // 17000 numbers of 4 bytes are 68000 bytes, more than the 65507 that one UDP datagram can
    // carry over IPv4.
    std::vector<int> channels(17'000);
    std::iota(channels.begin(), channels.end(), 0);
    // An empty datagram comes first and must not stop the receiver from reading on.
    EXPECT_TRUE(sender.sendDatagram("", destination));
    EXPECT_TRUE(sender.sendEvent(makeEvent<tonvale::ChannelMapping>(channels), destination));
    EXPECT_TRUE(lists.await(1) == std::vector<std::vector<int>>{channels});
}

} // namespace
