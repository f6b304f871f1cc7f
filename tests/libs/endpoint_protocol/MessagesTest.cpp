/*
 * Pins the wire format of the endpoint messages and the shape of their service, so that a change
 * to the protocol definitions that devices would notice fails here. Messages are written in
 * protobuf's text format, serialised and compared as hexadecimal bytes. The service is examined
 * through the descriptors linked into the program.
 */
#include "endpoint_protocol/endpoint.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace
{

using namespace google::protobuf;
using namespace kio::endpoint;

// Builds the message from its text form and returns its bytes as pairs of digits separated by
// blanks. An empty message gives an empty string.
template <typename MessageType>
std::string encoded(const std::string& fields)
{
    MessageType message;
    EXPECT_TRUE(TextFormat::ParseFromString(fields, &message)) << fields;

    std::string hex;
    // The byte must be unsigned, or values from 80 up would give negative indices. For example, C0
    // is 192: 192 / 16 = 12 gives C, and 192 % 16 = 0 gives 0.
    for (const unsigned char byte : message.SerializeAsString())
        hex += {' ', "0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
    return hex.erase(0, 1);
}

TEST(EndpointMessages, HaveTheBytesThatDevicesExpect)
{
    // 0A opens field 1 with 4 bytes, the nested stimulus. 22 opens field 4, where the indices are
    // packed, so the 0 is written although a single field with that default would be left out.
    EXPECT_EQ(encoded<StimuliPrepare>("stimulus {type: 3 variant: 2} speaker_idxs: [0, 5]"),
              "0A 04 08 03 10 02 22 02 00 05");
    EXPECT_EQ(encoded<StimuliGain>("index: 2 gain: -6"), "08 02 11 00 00 00 00 00 00 18 C0");
    // The length 524288 is a varint of seven bits per byte, lowest first: 80 80 20 stands for 32 *
    // 16384. The sample rate is a little-endian float, 00 80 3B 47.
    EXPECT_EQ(encoded<LogSweepInfo>("variant: 1 samplerate: 48000 start_freq: 10 end_freq: 24000 length: 524288 "
                                    "silence: 48000 num_periods: 1 fade_out_tail_hz: 300"),
              "08 01 15 00 80 3B 47 1D 00 00 20 41 25 00 80 BB 46 28 80 80 20 30 80 F7 02 38 01 "
              "41 00 00 00 00 00 C0 72 40");
    EXPECT_EQ(
        encoded<StreamingInfo>("samplerate: 48000 buffer_size: 512 supports_playback: true supports_recording: true"),
        "0D 00 80 3B 47 10 80 04 18 01 20 01");
    EXPECT_EQ(encoded<AudioBuffer>("index: 1 samples: [1, 0.5]"), "08 01 12 08 00 00 80 3F 00 00 00 3F");
    EXPECT_EQ(encoded<Progress>("progress: 0.5"), "0D 00 00 00 3F");
    // A negative number is extended to 64 bits before encoding and therefore takes ten bytes.
    EXPECT_EQ(encoded<Index>("i: -1"), "08 FF FF FF FF FF FF FF FF FF 01");
    // The empty fir is still written, as 12 00, so a receiver can tell it from an absent one.
    EXPECT_EQ(encoded<FIIR>("fir {} iir {biquads {b0: 1}}"), "12 00 1A 07 12 05 1D 00 00 80 3F");
    EXPECT_EQ(encoded<DRFIR>("info {cascade_number: 2} fir_lo {fir_taps: 1} delay_hi: 3 max_gain: 1"),
              "0A 02 30 02 1A 06 12 04 00 00 80 3F 20 03 2D 00 00 80 3F");
    EXPECT_EQ(encoded<CellInfo>("filter_type: FIIR_FILTER filter_variants: [0, 1]"), "08 02 12 02 00 01");
    EXPECT_EQ(encoded<SlotInfo>("slot_index: 1 num_inputs: 2"), "08 01 20 02");
    EXPECT_EQ(encoded<OperationMode>("gain_enabled: true delay_enabled: true filtering_enabled: true"),
              "08 01 10 01 18 01");
    // The entry has no key in the text, yet an empty one is sent as 0A 00.
    EXPECT_EQ(encoded<SpeakerInfo>("type: HEIGHT_SPEAKER key_values {value: 'x'}"), "10 65 52 05 0A 00 12 01 78");
}

TEST(EndpointMessages, FormAServiceOf53CallsIn15Files)
{
    const auto* service = DescriptorPool::generated_pool()->FindServiceByName("kio.endpoint.EndpointDevice");
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->method_count(), 53);
    // Counts the file that defines the service plus those it imports directly, 1 + 14.
    EXPECT_EQ(1 + service->file()->dependency_count(), 15);

    // The names are gathered in the order of declaration. StartStreaming belongs to both lists
    // because it streams in both directions.
    std::vector<std::string> sending, receiving;
    for (int index = 0; index < service->method_count(); ++index)
    {
        const auto* method = service->method(index);
        if (method->client_streaming())
            sending.push_back(method->name());
        if (method->server_streaming())
            receiving.push_back(method->name());
    }
    EXPECT_THAT(sending, testing::ElementsAre("StartStreaming"));
    EXPECT_THAT(receiving, testing::ElementsAre("StartStimuli", "StartRecordingStimuli", "StartStreaming",
                                                "EndFilterTransfer", "TransferRecording"));
}

} // namespace
