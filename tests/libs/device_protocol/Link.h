#pragma once

#include "device_protocol/Dispatcher.h"
#include "device_protocol/Handlers.h"
#include "device_protocol/TcpDeviceConnection.h"
#include "support/RawSocket.h"

/** A dispatcher whose peer is a bare socket. */
struct Link
{
    Link() { connection.initialiseWithSocket(peer.takeOtherEnd()); }

    test::RawSocket peer;
    TcpDeviceConnection connection;
    kavriio::Dispatcher dispatcher{connection};
};

inline std::string envelopeOf(const google::protobuf::Message& message)
{
    const auto envelope = kavriio::encodeEnvelope(message);
    return {envelope.begin(), envelope.end()};
}
