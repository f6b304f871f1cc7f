/*
 * Wraps outgoing messages in envelopes and unwraps incoming ones before the connection hands them
 * to its handlers. The raw message listener carries the incoming path from construction to
 * destruction and refers to this object, so the destructor has to remove it.
 */
#include "Dispatcher.h"

#include "TcpDeviceConnection.h"
#include "transport/Hash31.h"

namespace kavriio
{

Dispatcher::Dispatcher(std::unique_ptr<kavri::ipc::Connection> connectionToOwn, juce::MemoryBlock envelopePrefix,
                       bool waitsAreBounded)
    : Dispatcher(*connectionToOwn, std::move(envelopePrefix), waitsAreBounded)
{
    ownedConnection = std::move(connectionToOwn);
}

Dispatcher::Dispatcher(kavri::ipc::Connection& connectionToBorrow, juce::MemoryBlock envelopePrefix,
                       bool waitsAreBounded)
    : boundedWaits(waitsAreBounded), prefix(std::move(envelopePrefix)), connection(connectionToBorrow)
{
    connection.setRawMessageListener([this](const juce::MemoryBlock& envelope) { receive(envelope); });
}

Dispatcher::~Dispatcher()
{
    // The keep-alive belongs to the connection, but sends through this object.
    if (auto* deviceConnection = dynamic_cast<TcpDeviceConnection*>(&connection))
        deviceConnection->stopWatching();

    connection.setRawMessageListener({});
}

int Dispatcher::send(const google::protobuf::Message& message)
{
    const auto envelope = encodeEnvelope(message, prefix);
    const auto size = static_cast<int>(envelope.getSize());

    // The limit is read once, because another thread may change it between the comparison and the
    // subtraction. It covers prefix and header too: an envelope of 500 bytes against a limit of
    // 460 returns 40.
    if (const int limit = messageLimit; limit > 0 && size > limit)
        return size - limit;
    return connection.writeData(envelope.getData(), size) == size ? 0 : -1;
}

void Dispatcher::receive(const juce::MemoryBlock& envelope)
{
    juce::MemoryInputStream stream(envelope, false);
    const auto typeId = stream.readIntBigEndian();
    const auto checkValue = stream.readIntBigEndian();
    const std::string_view body(envelope.begin() + stream.getPosition(), envelope.end());

    // An envelope with a wrong check value is dropped silently. The stream already stands at the
    // body, past the two words of 4 bytes.
    if (kavri::ipc::hash31(body) == checkValue)
        connection.dispatchEvent(stream, typeId, 0);
}

} // namespace kavriio
