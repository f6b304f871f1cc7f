#include "AcknowledgeHandler.h"

namespace kavriio
{
namespace
{
constexpr std::chrono::milliseconds connectionCheckPeriod{10};
} // namespace

std::string Outcome::describeFailure() const
{
    switch (state)
    {
    case refused:
        return errorMessage.empty() ? "Refused by the device" : errorMessage;
    case unanswered:
        return "Timeout";
    case tooLong:
        return "Message too long for the device";
    case disconnected:
        return "Connection to the device lost";
    case acknowledged:
    case replied:
        break;
    }
    return "Unexpected answer from the device";
}

AcknowledgeHandler::AcknowledgeHandler(Dispatcher& deviceDispatcher)
    : dispatcher(deviceDispatcher),
      acknowledgements(dispatcher.getConnection(), [this](const Acknowledge& answer) { handleEvent(answer); })
{
}

void AcknowledgeHandler::handleEvent(const Acknowledge& acknowledge)
{
    settle({acknowledge.ok() ? Outcome::acknowledged : Outcome::refused,
            kavri::ipc::textFromPeer(acknowledge.errormessage()).toStdString()});
}

void AcknowledgeHandler::settle(Outcome answer, const std::function<void()>& store)
{
    const std::scoped_lock lock(mutex);
    if (outcome)
        return;

    if (store)
        store();
    outcome = std::move(answer);
    settled.notify_one();
}

Outcome AcknowledgeHandler::wait(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;

    std::unique_lock lock(mutex);
    for (;;)
    {
        settled.wait_for(lock, connectionCheckPeriod, [this] { return outcome.has_value(); });
        if (!outcome && !dispatcher.getConnection().isConnected())
            outcome = {Outcome::disconnected};
        else if (!outcome && dispatcher.boundedWaits && std::chrono::steady_clock::now() >= deadline)
            outcome = {Outcome::unanswered};
        if (outcome)
            return *outcome;
    }
}

} // namespace kavriio
