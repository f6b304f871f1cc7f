#pragma once

#include "Envelope.h"
#include "transport/Connection.h"

#include <atomic>

namespace kavriio
{

/** Speaks the device protocol on a connection, at either end: sends messages in envelopes, and passes each envelope
    that arrives undamaged to the connection's handlers (see Handlers.h).

    Destroy those handlers first, and never destroy a dispatcher from one of them.
*/
class Dispatcher
{
public:
    /** Closes and deletes the connection with itself. */
    explicit Dispatcher(std::unique_ptr<kavri::ipc::Connection> connectionToOwn,
                        juce::MemoryBlock envelopePrefix = defaultEnvelopePrefix(), bool waitsAreBounded = true);

    /** The connection must outlive the dispatcher. */
    explicit Dispatcher(kavri::ipc::Connection& connectionToBorrow,
                        juce::MemoryBlock envelopePrefix = defaultEnvelopePrefix(), bool waitsAreBounded = true);
    ~Dispatcher();

    kavri::ipc::Connection& getConnection() const { return connection; }
    const juce::MemoryBlock& getEnvelopePrefix() const { return prefix; }

    /** 0 when the envelope was written and -1 when the connection failed. A positive result is the number of bytes
        by which the envelope exceeds messageLimit; nothing was sent then. Any thread, also a handler's.
    */
    int send(const google::protobuf::Message& message);

    /** For those who wait for replies: false asks them to wait without a time limit. */
    const bool boundedWaits;

    /** The longest envelope to send, in bytes; 0 or less for no limit. */
    std::atomic<std::int32_t> messageLimit = -1;

private:
    void receive(const juce::MemoryBlock& envelope);

    const juce::MemoryBlock prefix;
    kavri::ipc::Connection& connection;
    std::unique_ptr<kavri::ipc::Connection> ownedConnection;
};

} // namespace kavriio
