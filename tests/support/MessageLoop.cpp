/*
 * Runs the JUCE message loop from inside a test, in short slices, until a condition holds or time
 * runs out.
 */
#include "MessageLoop.h"

#include <juce_events/juce_events.h>

namespace test
{

bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        // Tested after the condition, so a condition that already holds succeeds even with a
        // time-out of zero.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    }
    return true;
}

void deliverMessages()
{
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round)
    {
        // The marker queues behind the messages already posted. It is shared because its callback
        // may run after the wait has given up.
        const auto reached = std::make_shared<bool>(false);
        juce::MessageManager::callAsync([reached] { *reached = true; });
        std::ignore =
            runUntil([&] { return *reached || juce::MessageManager::getInstance()->hasStopMessageBeenSent(); });
    }
}

void runFor(std::chrono::milliseconds duration)
{
    std::ignore = runUntil([] { return false; }, duration);
}

} // namespace test
