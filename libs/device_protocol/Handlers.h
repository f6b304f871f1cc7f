#pragma once

#include "Envelope.h"
#include "device_protocol/kavriio.pb.h"
#include "transport/CallbackHandler.h"

namespace kavriio
{

/** Never sent. Its handler hears every message that also has a handler of its own. */
struct AnyMessage
{
};

template <typename T>
struct IdType
{
    static std::int32_t get()
    {
        static const auto id = getTypeId(*T::descriptor());
        return id;
    }
};

template <>
struct IdType<AnyMessage>
{
    static constexpr std::int32_t get() { return kavri::ipc::Connection::anyEventId; }
};

/** Throws MalformedEvent for a body that cannot be parsed. One that only lacks required fields passes. */
void parseBody(juce::InputStream& body, google::protobuf::Message& message);

template <typename T>
struct Deserializer
{
    static void read(juce::InputStream& body, T& message) { parseBody(body, message); }
};

template <>
struct Deserializer<AnyMessage>
{
    static void read(juce::InputStream&, AnyMessage&) {}
};

/** The base of a class that handles messages of type T; see kavri::ipc::HandlerRegistration.

    Texts in a message are whatever the peer sent: read them with kavri::ipc::textFromPeer.
*/
template <typename T>
using Handler = kavri::ipc::EventHandler<T, IdType<T>, Deserializer<T>>;

/** Calls a function on the reader thread for each message of type T, for as long as it lives:

        Subscription<Ping> pings(dispatcher.getConnection(), [&](const Ping&) { dispatcher.send(Pong()); });
*/
template <typename T>
using Subscription = kavri::ipc::CallbackHandler<T, IdType<T>, Deserializer<T>>;

} // namespace kavriio
