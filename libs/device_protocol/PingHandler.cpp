/*
 * Pings a device once a deadline has passed, and reports a loss when no pong has come since the
 * last check or the new ping cannot be sent. A thread polls the deadline, while handlers on the
 * connection note pongs and other traffic.
 */
#include "PingHandler.h"

namespace
{
constexpr int pollMs = 100;
}

PingHandler::PingHandler(kavriio::Dispatcher& watchedDispatcher, Clock::duration silenceInterval)
    : dispatcher(watchedDispatcher),
      interval(silenceInterval),
      deadline(Clock::now() + interval),
      pongs(dispatcher.getConnection(), [this](const auto&) { pongReceived = true; }),
      traffic(dispatcher.getConnection(), [this](const auto&) { postponeCheck(); })
{
    thread.startThread();
}

void PingHandler::addLostCallback(std::function<void()> onLost)
{
    const std::scoped_lock lock(callbackLock);
    lostCallbacks.push_back(std::move(onLost));
}

void PingHandler::run()
{
    while (!thread.threadShouldExit())
    {
        if (Clock::now() < deadline.load())
            thread.wait(pollMs);
        else
            check();
    }
}

void PingHandler::check()
{
    postponeCheck();

    const bool wasAnswered = pongReceived.exchange(false);
    if (!wasAnswered)
        reportLoss();
    // A missing pong has just been reported, so a failed send then adds no second report.
    if (dispatcher.send(kavriio::Ping()) != 0 && wasAnswered)
        reportLoss();
}

void PingHandler::reportLoss()
{
    // Callbacks run on a copy with the lock released, so one of them may add another without
    // deadlock.
    std::unique_lock lock(callbackLock);
    const auto callbacks = lostCallbacks;
    lock.unlock();

    for (const auto& callback : callbacks)
        callback();
}
