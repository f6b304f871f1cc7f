#pragma once

#include "Dispatcher.h"
#include "Handlers.h"
#include "transport/WorkerThread.h"

#include <chrono>
#include <mutex>

/** Pings a device that has been silent for an interval, and reports it as lost when no pong has come an interval later.

    It goes on pinging and reporting for as long as the silence lasts, and never closes the connection.
*/
class PingHandler
{
public:
    using Clock = std::chrono::steady_clock;

    PingHandler(kavriio::Dispatcher& watchedDispatcher, Clock::duration silenceInterval);

    /** Callbacks run in order on the keep-alive thread, where they must destroy neither dispatcher nor connection. */
    void addLostCallback(std::function<void()> onLost);

private:
    void run();
    void check();
    void postponeCheck() { deadline = Clock::now() + interval; }
    void reportLoss();

    kavriio::Dispatcher& dispatcher;
    const Clock::duration interval;
    std::atomic<Clock::time_point> deadline;
    std::atomic<bool> pongReceived = true;
    std::mutex callbackLock;
    std::vector<std::function<void()>> lostCallbacks;
    kavriio::Subscription<kavriio::Pong> pongs;
    kavriio::Subscription<kavriio::AnyMessage> traffic;
    kavri::ipc::WorkerThread thread{"PingHandler", [this] { run(); }};
};
