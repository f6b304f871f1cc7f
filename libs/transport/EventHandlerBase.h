#pragma once

#include "Connection.h"

namespace kavri::ipc
{

/** A virtual base, so that an object which handles several event types has one connection for them all. */
class EventHandlerConnectionBase
{
public:
    explicit EventHandlerConnectionBase(Connection& source) : handlerConnection(source) {}
    virtual ~EventHandlerConnectionBase() = default;

    Connection& getConnection() const { return handlerConnection; }

private:
    Connection& handlerConnection;

    JUCE_DECLARE_NON_COPYABLE(EventHandlerConnectionBase)
};

/** Receives the events of one id for as long as a HandlerRegistration for it exists. Must not outlive its connection.
 */
class EventHandlerBase : public virtual EventHandlerConnectionBase
{
public:
    EventHandlerBase(Connection& source, std::int32_t event, std::int32_t target)
        : EventHandlerConnectionBase(source), eventId(event), targetId(target)
    {
    }

    /** Called on the reader thread with the stream at the event's first field. */
    virtual void processEvent(juce::InputStream&) {}

    const std::int32_t eventId;
    const std::int32_t targetId;
};

} // namespace kavri::ipc
