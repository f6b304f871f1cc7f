#include "device_protocol/Handlers.h"
#include "support/RawSocket.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

namespace
{
using namespace kavriio;

TEST(Messages, TheSchemaIsTheOneThatDevicesUse)
{
    google::protobuf::FileDescriptorProto schema;
    Ping::descriptor()->file()->CopyTo(&schema);
    EXPECT_EQ(schema.message_type_size(), 28);
    EXPECT_EQ(schema.ByteSizeLong(), 3654u);

    EXPECT_EQ(IdType<Acknowledge>::get(), 0x014A058B);
    EXPECT_EQ(static_cast<std::uint32_t>(IdType<FilterDataChunk>::get()), 0xA5734BBA);
    EXPECT_EQ(IdType<Ping>::get(), 0x501D3D63);
}

TEST(Messages, SamplesAreNotPacked)
{
    AudioData audio;
    audio.set_packetnumber(1);
    audio.add_data(1);
    audio.add_data(2);
    EXPECT_EQ(audio.SerializeAsString(), test::fromHex("08 01 15 00 00 80 3F 15 00 00 00 40"));
}

} // namespace
