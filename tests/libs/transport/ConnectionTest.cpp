/*
 * Tests how a received message becomes a typed event and reaches its handlers, without any socket.
 * deliver() assembles the bytes of a message and hands them straight to an unconnected
 * TcpConnection, which decodes them for the registered CallbackHandlers. decode() wraps this for a
 * single event and returns nothing if the handler was not called. The field tests spell out the
 * bytes in hex, so they pin the format that both ends of a connection must agree on.
 */
#include "support/RawSocket.h"
#include "transport/CallbackHandler.h"
#include "transport/TcpConnection.h"
#include "transport/plugin_device/HostEvents.h"
#include "transport/plugin_device/PlugAndPlay.h"

#include <gmock/gmock.h>

namespace
{
using namespace kavri::ipc;
using namespace tonvale;
using kavri::pnp::PlugAndPlayDevice;
using testing::ElementsAre;

struct AnyEvent : EventIdBase<AnyEvent>
{
    static constexpr auto typeName = "";
};

// A message is the event's id, a target id and then the fields. writeInt() stores the low byte
// first, as the hex fields do too.
template <typename T>
void deliver(Connection& connection, const char* fieldsHex, int targetId = 0)
{
    const auto fields = test::fromHex(fieldsHex);
    juce::MemoryOutputStream message;
    message.writeInt(EventId<T>::get());
    message.writeInt(targetId);
    message.write(fields.data(), fields.size());
    connection.messageReceived(message.getMemoryBlock());
}

template <typename T>
std::optional<T> decode(const char* fieldsHex)
{
    TcpConnection connection;
    std::optional<T> decoded;
    // The result is read as soon as deliver() returns, so handlers have to run inside
    // messageReceived(). The handler is declared last and therefore unregisters before the
    // variables it uses are gone.
    const CallbackHandler<T> handler(connection, [&](const T& event) { decoded = event; });
    deliver<T>(connection, fieldsHex);
    return decoded;
}

TEST(Connection, EveryHandlerReadsTheWholeEventEvenAfterOneThrows)
{
    TcpConnection connection;
    std::vector<int> heard;
    std::optional<CallbackHandler<QueryChannelAttenuation>> late;
    const auto record = [&](const auto& event) { heard.push_back(event.channel); };

    const CallbackHandler<QueryChannelAttenuation> first(connection,
                                                         [&](const auto& event)
                                                         {
                                                             record(event);
                                                             // Registers a handler while the event is being
                                                             // delivered. It must not hear that event, and the
                                                             // list of handlers must survive the change.
                                                             if (!late)
                                                                 late.emplace(connection, record);
                                                             throw std::runtime_error("fault");
                                                         });
    const CallbackHandler<QueryChannelAttenuation> second(connection, record);

    deliver<QueryChannelAttenuation>(connection, "07 00 00 00");
    deliver<QueryChannelAttenuation>(connection, "08 00 00 00");
    // Event 7 is heard by first and second, although first throws after recording it. Event 8 is
    // heard by late as well, which makes three. Equal numbers also show that each handler reads
    // the fields from their start.
    EXPECT_THAT(heard, ElementsAre(7, 7, 8, 8, 8));
}

TEST(Connection, AnyIdHandlersHearOnlyIdsThatHaveAHandler)
{
    TcpConnection connection;
    std::string heard;
    const CallbackHandler<AnyEvent> any(connection, [&](const auto&) { heard += 'a'; });
    {
        const CallbackHandler<StopStimuli> typed(connection, [&](const auto&) { heard += 't'; });
        deliver<StopStimuli>(connection, "");
        deliver<StopStimuli>(connection, "", 5);
        deliver<QueryCaps>(connection, "");
        connection.messageReceived({});
    }
    deliver<StopStimuli>(connection, "");
    // The single t shows that the typed handler hears the event for target 0 but not the one for
    // target 5. It also has its turn before the any-id handler, which was registered earlier.
    EXPECT_EQ(heard, "taa");
}

TEST(EventFields, HaveTheirFixedByteForm)
{
    juce::MemoryOutputStream stream;
    writeEvent(stream, makeEvent<PlayStimuli>(SampleBlocks{2, 1, {1.0f, -2.0f}}, false, std::vector{3}));
    // The first four bytes, the event's id, are cut off. Then come the target id, the two block
    // numbers, the samples 1.0 and -2.0 as 32-bit floats, one byte for the flag, and the list as a
    // count of 1 followed by 3.
    EXPECT_EQ(std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()).substr(4),
              test::fromHex("00000000 02000000 01000000 0000803F 000000C0 00 01000000 03000000"));

    // Texts are UTF-8 and end with a zero byte, and an endpoint is an address text and a port:
    // 581B0000 is 0x1B58 = 7000. The address text has only two parts, and the missing ones are
    // read as zeros.
    const auto answer = decode<PlugAndPlayDevice>("C3A9 00 312E32 00 01000000 392E382E372E36 00 581B0000");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, juce::String::fromUTF8("\xC3\xA9"));
    EXPECT_EQ(answer->address.toString(), "1.2.0.0");
    EXPECT_THAT(answer->endpoints, ElementsAre(Endpoint{juce::IPAddress("9.8.7.6"), 7000}));
}

TEST(EventFields, AShortEventReadsAsZerosAndBrokenTextIsTamed)
{
    // The text stops after F0, which begins a four-byte UTF-8 character, and has no zero byte at
    // its end. The stray byte becomes a question mark, and the missing sample rate reads as 0.
    const auto caps = decode<QueryCapsReply>("01000000 41 F0");
    ASSERT_TRUE(caps);
    EXPECT_EQ(caps->name, "A?");
    EXPECT_EQ(caps->sampleRate, 0);
}

TEST(EventFields, AnImpossibleCountDropsTheEvent)
{
    // Counts of -1, of 2 with only one entry present, and of 2147483647 with one byte left.
    EXPECT_FALSE(decode<ChannelMapping>("FFFFFFFF"));
    EXPECT_FALSE(decode<ChannelMapping>("02000000 01000000"));
    EXPECT_FALSE(decode<PlugAndPlayDevice>("00 00 FFFFFF7F 00"));
    // The two dimensions must not be multiplied in 32 bits: 65536 * 65536 wraps to 0, and -1 * -1
    // gives 1, which would even match the one sample that follows.
    EXPECT_FALSE(decode<PlayStimuli>("00000100 00000100 0000803F"));
    EXPECT_FALSE(decode<PlayStimuli>("FFFFFFFF FFFFFFFF 0000803F"));
}

} // namespace
