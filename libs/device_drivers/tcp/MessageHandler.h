#pragma once

#include "AcknowledgeHandler.h"

namespace kavriio
{

/** Receives the answer to a question: a T, or an Acknowledge from a device that has none to give. */
template <typename T>
class MessageHandler final : public AcknowledgeHandler
{
public:
    /** The target is written at most once, and never after the wait has ended. */
    MessageHandler(Dispatcher& deviceDispatcher, std::optional<T>& replyTarget)
        : AcknowledgeHandler(deviceDispatcher),
          target(replyTarget),
          replies(deviceDispatcher.getConnection(), [this](const T& reply) { handleEvent(reply); })
    {
    }

private:
    void handleEvent(const T& reply)
    {
        settle({Outcome::replied}, [&] { target.emplace(reply).DiscardUnknownFields(); });
    }

    std::optional<T>& target;
    Subscription<T> replies;
};

} // namespace kavriio
