/*
 * Carries functions to the message thread as messages. Those without delay run on delivery; the
 * others wait in a queue ordered by due time, served by one timer set for the earliest.
 */
#include "ExecuteFunctionMessageHandler.h"

namespace utility
{

void ExecuteFunctionMessageHandler::executeFunction(std::function<void()> function, unsigned delayMs)
{
    postMessage(new ExecuteFunctionMessage(std::move(function), delayMs));
}

void ExecuteFunctionMessageHandler::handleTypedMessage(const ExecuteFunctionMessage& message)
{
    if (message.delayMs == 0)
        message.function();
    else
        delayed.add(message);
}

void ExecuteFunctionMessageHandler::DelayedExecutionHandler::add(const ExecuteFunctionMessage& message)
{
    queue.emplace(Clock::now() + std::chrono::milliseconds(message.delayMs), message.function);
    // Runs whatever is due and sets the timer again, as the new entry may be the earliest.
    timerCallback();
}

void ExecuteFunctionMessageHandler::DelayedExecutionHandler::flush()
{
    stopTimer();
    while (!queue.empty())
        runEarliest();
}

void ExecuteFunctionMessageHandler::DelayedExecutionHandler::timerCallback()
{
    stopTimer();
    while (!queue.empty())
    {
        // Rounded up, so 2.3 ms left waits 3 ms and the timer does not fire too soon.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(queue.begin()->first - Clock::now());
        if (remaining.count() > 0)
        {
            startTimer(static_cast<int>(std::min<std::int64_t>(remaining.count(), std::numeric_limits<int>::max())));
            return;
        }
        runEarliest();
    }
}

void ExecuteFunctionMessageHandler::DelayedExecutionHandler::runEarliest()
{
    // Taken out before it runs, so the function may itself change the queue.
    queue.extract(queue.begin()).mapped()();
}

} // namespace utility
