#pragma once

#include "MutexEnd.h"

#include "device_protocol/Dispatcher.h"
#include "device_protocol/Handlers.h"

#include <condition_variable>

namespace kavriio
{

/** How a request ended. */
struct Outcome
{
    enum State
    {
        refused,
        acknowledged,
        replied,
        unanswered,
        tooLong, ///< Was not sent.
        disconnected
    };

    bool isAcknowledged() const { return state == acknowledged; }

    /** Why the request failed, for the user. Never empty. */
    std::string describeFailure() const;

    State state = unanswered;
    std::string errorMessage = {}; ///< The device's own, as valid UTF-8.
    int excessBytes = 0;           ///< Over the device's message limit.
};

/** Receives the answer to one request. Make it before the request is sent. Only the first answer counts. */
class AcknowledgeHandler
{
public:
    explicit AcknowledgeHandler(Dispatcher& deviceDispatcher);

    /** Ends with the answer, with the connection, or after the bound if the dispatcher's waits are bounded. */
    Outcome wait(std::chrono::milliseconds bound);

protected:
    /** `store` is called for the first answer only, before the wait ends. */
    void settle(Outcome answer, const std::function<void()>& store = {});

private:
    void handleEvent(const Acknowledge& acknowledge);

    Dispatcher& dispatcher;
    std::mutex mutex;
    MutexEnd mutexEnd{mutex};
    std::condition_variable settled;
    std::optional<Outcome> outcome;
    Subscription<Acknowledge> acknowledgements;
};

} // namespace kavriio
