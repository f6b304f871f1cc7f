#pragma once

#include "EventHandlerBase.h"

namespace kavri::ipc
{

/** Keeps a handler registered with its connection.

    Make it the last member of a final class. A base class cannot do this job: the reader thread would reach the
    handler before it is built and after it is half destroyed.
*/
class HandlerRegistration
{
public:
    explicit HandlerRegistration(EventHandlerBase& handlerToRegister) : handler(handlerToRegister)
    {
        handler.getConnection().addEventHandler(handler);
    }

    ~HandlerRegistration() { handler.getConnection().removeEventHandler(handler); }

private:
    EventHandlerBase& handler;

    JUCE_DECLARE_NON_COPYABLE(HandlerRegistration)
};

} // namespace kavri::ipc
