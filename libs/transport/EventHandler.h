#pragma once

#include "Event.h"
#include "HandlerRegistration.h"

namespace kavri::ipc
{

/** Decodes events of type T. The final class adds a HandlerRegistration; CallbackHandler is one ready made. */
template <typename T, typename IdPolicy = EventId<T>, typename DeserializerPolicy = EventDeserializer<T>>
class EventHandler : public EventHandlerBase
{
public:
    explicit EventHandler(Connection& source)
        : EventHandlerConnectionBase(source), EventHandlerBase(source, IdPolicy::get(), 0)
    {
    }

    void processEvent(juce::InputStream& fields) override
    {
        try
        {
            T event;
            DeserializerPolicy::read(fields, event);
            handleEvent(event);
        }
        catch (...)
        {
            // One bad event must not end the reader thread.
        }
    }

    virtual void handleEvent(const T&) {}
};

} // namespace kavri::ipc
