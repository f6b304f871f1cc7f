#pragma once

#include "EventHandler.h"

#include <chrono>
#include <optional>

namespace kavri::ipc
{

/** Stores each event of type T in the requester's record and signals. Read the record once the handler is gone. */
template <typename T>
class ReplyHandler final : public EventHandler<T>, public juce::WaitableEvent
{
public:
    ReplyHandler(Connection& source, T& record)
        : EventHandlerConnectionBase(source), EventHandler<T>(source), reply(record)
    {
    }

    void handleEvent(const T& event) override
    {
        reply = event;
        signal();
    }

private:
    T& reply;
    HandlerRegistration registration{*this};
};

/** Sends an event and waits for the next one of type Reply. Never call it from a handler of the same connection. */
template <typename Reply, typename Request>
std::optional<Reply> requestReply(Connection& connection, const Request& request, std::chrono::milliseconds timeout)
{
    Reply reply;
    {
        const ReplyHandler<Reply> handler(connection, reply);
        if (!connection.sendEvent(request) || !handler.wait(static_cast<int>(timeout.count())))
            return std::nullopt;
    }
    return reply;
}

} // namespace kavri::ipc
