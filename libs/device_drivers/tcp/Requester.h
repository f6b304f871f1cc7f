#pragma once

#include "MessageHandler.h"
#include "MutexEnd.h"

namespace kavriio
{

/** Of a unit's devices the driver only ever uses the first. */
inline constexpr unsigned deviceIndex = 0;

/** An otherwise empty message that is addressed to that device. */
template <typename T>
T addressed()
{
    T message;
    message.set_deviceindex(deviceIndex);
    return message;
}

template <typename T>
struct Reply
{
    std::optional<T> message;
    Outcome outcome;
};

/** Sends a device commands and questions, and blocks until it has answered. Any thread but the connection's.

    Answers do not say which request they belong to, so requests take turns.
*/
class Requester
{
public:
    /** The dispatcher must outlive the requester. */
    explicit Requester(Dispatcher& deviceDispatcher) : dispatcher(deviceDispatcher) {}

    Outcome awaitAcknowledge(const google::protobuf::Message& command, std::chrono::milliseconds bound)
    {
        const std::scoped_lock lock(turn);
        AcknowledgeHandler handler(dispatcher);
        return exchange(command, handler, bound);
    }

    template <typename T>
    Reply<T> awaitReply(Request::RequestType type, std::chrono::milliseconds bound,
                        std::optional<unsigned> channel = {})
    {
        auto request = addressed<Request>();
        request.set_requesttype(type);
        if (channel)
            request.set_channel(*channel);

        Reply<T> reply;
        const std::scoped_lock lock(turn);
        {
            MessageHandler<T> handler(dispatcher, reply.message);
            reply.outcome = exchange(request, handler, bound);
        }
        return reply;
    }

private:
    Outcome exchange(const google::protobuf::Message& request, AcknowledgeHandler& handler,
                     std::chrono::milliseconds bound)
    {
        const int excessBytes = dispatcher.send(request);
        if (excessBytes > 0)
            return {.state = Outcome::tooLong, .excessBytes = excessBytes};
        return excessBytes == 0 ? handler.wait(bound) : Outcome{Outcome::disconnected};
    }

    Dispatcher& dispatcher;
    std::mutex turn;
    MutexEnd turnEnd{turn};
};

} // namespace kavriio
