#pragma once

#include "EventFields.h"

#include <functional>
#include <map>

namespace kavri::ipc
{

class EventHandlerBase;

/** A link to another program, and the handlers of what arrives on it.

    Handlers run on the transport's reader thread under the connection lock. A handler may send, register further
    handlers and remove itself. It must not remove another handler, disconnect, or wait for another message.
*/
class Connection
{
public:
    using RawMessageListener = std::function<void(const juce::MemoryBlock&)>;

    /** A handler with this id hears every event that also has a handler of its own. */
    static constexpr std::int32_t anyEventId = 0;

    /** Gives handlers that other threads are destroying up to five seconds to unregister. */
    virtual ~Connection();

    virtual bool isConnected() const = 0;
    virtual juce::String getConnectedHostName() const = 0;

    /** Writes bytes without framing them and answers how many were written, or -1 without a connection. */
    virtual int writeData(const void* data, int size) = 0;

    virtual int getHeaderSize() const = 0;

    /** Sends a message that begins with getHeaderSize() reserved bytes. Only datagrams need a destination. */
    virtual bool sendMessage(juce::MemoryOutputStream& message, const Endpoint& destination) = 0;

    template <typename T>
    bool sendEvent(const T& event, const Endpoint& destination = {})
    {
        juce::MemoryOutputStream message;
        message.writeRepeatedByte(0, static_cast<std::size_t>(getHeaderSize()));
        writeEvent(message, event);
        return sendMessage(message, destination);
    }

    /** The handler is borrowed; HandlerRegistration makes this call and the next. */
    void addEventHandler(EventHandlerBase& handler);

    /** Waits for a running delivery, so the handler is not called once this returns. */
    void removeEventHandler(EventHandlerBase& handler);

    /** The listener gets every message in place of the handlers. An empty function removes it. */
    void setRawMessageListener(RawMessageListener listener);

    /** Takes the body of one complete message from the transport. */
    virtual void messageReceived(const juce::MemoryBlock& message);

    /** Delivers an event whose fields begin at the stream's position. */
    void dispatchEvent(juce::InputStream& fields, std::int32_t eventId, std::int32_t targetId);

private:
    using Handlers = std::vector<EventHandlerBase*>;

    bool hasHandlers() const;

    juce::CriticalSection connectionLock;
    std::map<std::int32_t, Handlers> handlersById;
    Handlers anyIdHandlers;
    RawMessageListener rawMessageListener;
};

} // namespace kavri::ipc
