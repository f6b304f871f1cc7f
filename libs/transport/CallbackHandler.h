#pragma once

#include "EventHandler.h"

namespace kavri::ipc
{

/** Calls a function with each event of type T, from the end of its construction to the start of its destruction.

    As a member, declare it after everything that the function uses.
*/
template <typename T, typename IdPolicy = EventId<T>, typename DeserializerPolicy = EventDeserializer<T>>
class CallbackHandler final : public EventHandler<T, IdPolicy, DeserializerPolicy>
{
public:
    CallbackHandler(Connection& source, std::function<void(const T&)> onEvent)
        : EventHandlerConnectionBase(source),
          EventHandler<T, IdPolicy, DeserializerPolicy>(source),
          callback(std::move(onEvent))
    {
    }

    void handleEvent(const T& event) override { callback(event); }

private:
    const std::function<void(const T&)> callback;
    HandlerRegistration registration{*this};
};

} // namespace kavri::ipc
