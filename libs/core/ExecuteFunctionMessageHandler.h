#pragma once

#include "MessageListenerHandler.h"

#include <chrono>

namespace utility
{

struct ExecuteFunctionMessage : juce::Message
{
    ExecuteFunctionMessage(std::function<void()> toRun, unsigned afterMs) : function(std::move(toRun)), delayMs(afterMs)
    {
    }

    std::function<void()> function;
    unsigned delayMs;
};

/** Lets any thread run a function on the message thread. Use it as a base or as a member. */
class ExecuteFunctionMessageHandler : public MessageListenerHandler<ExecuteFunctionMessage>
{
public:
    /** Functions from one thread run in posting order. A delay counts from the moment the message is delivered. */
    void executeFunction(std::function<void()> function, unsigned delayMs = 0);

protected:
    /** Runs the delayed functions now. Destruction does so too, but only after a subclass's members have gone. */
    void flushDelayedFunctions() { delayed.flush(); }

private:
    class DelayedExecutionHandler final : private juce::Timer
    {
    public:
        ~DelayedExecutionHandler() override { flush(); }

        void add(const ExecuteFunctionMessage& message);
        void flush();

    private:
        using Clock = std::chrono::steady_clock;

        void timerCallback() override;
        void runEarliest();

        std::multimap<Clock::time_point, std::function<void()>> queue;
    };

    void handleTypedMessage(const ExecuteFunctionMessage& message) override;

    DelayedExecutionHandler delayed;
};

} // namespace utility
