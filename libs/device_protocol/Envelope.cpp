/*
 * Builds an envelope in one buffer: the prefix, room for the header, then the serialized body. The
 * header is filled in last, since its length and check value depend on the finished body.
 */
#include "Envelope.h"

#include "core/StreamBuffers.h"
#include "transport/Hash31.h"

#include <ostream>

namespace kavriio
{
namespace
{
void writeBody(juce::OutputStream& destination, const google::protobuf::Message& message)
{
    OutputStreamBuffer<char> buffer(destination);
    std::ostream stream(&buffer);
    message.SerializePartialToOstream(&stream);
}
} // namespace

juce::MemoryBlock defaultEnvelopePrefix()
{
    constexpr std::uint8_t prefix[] = {0x21, 0x01, 0xFF};
    return {prefix, sizeof prefix};
}

std::int32_t getTypeId(const google::protobuf::Descriptor& type)
{
    // The id follows from the full name including the package, so renaming either changes it on
    // the wire.
    return kavri::ipc::hash31(type.full_name());
}

juce::MemoryBlock encodeEnvelope(const google::protobuf::Message& message, const juce::MemoryBlock& prefix)
{
    const auto bodyOffset = prefix.getSize() + envelopeHeaderBytes;
    juce::MemoryOutputStream envelope;
    envelope << prefix;
    envelope.writeRepeatedByte(0, envelopeHeaderBytes);
    writeBody(envelope, message);

    const auto body =
        std::string_view(static_cast<const char*>(envelope.getData()), envelope.getDataSize()).substr(bodyOffset);
    const auto checkValue = kavri::ipc::hash31(body);

    // Going back overwrites only the reserved zeros and does not shorten the data. With a prefix
    // of 3 bytes and a body of 5, the header fills offsets 3 to 14 and the envelope has 20 bytes.
    envelope.setPosition(static_cast<juce::int64>(prefix.getSize()));
    envelope.writeIntBigEndian(static_cast<int>(body.size()));
    envelope.writeIntBigEndian(getTypeId(*message.GetDescriptor()));
    envelope.writeIntBigEndian(checkValue);
    return envelope.getMemoryBlock();
}

} // namespace kavriio
