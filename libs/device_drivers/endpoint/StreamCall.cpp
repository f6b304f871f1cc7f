/*
 * Guards a streaming call against a device that falls silent: a watchdog thread cancels the call
 * once heard() has not been called for the limit, and check() turns that into a time-out error.
 */
#include "StreamCall.h"

#include "endpoint_protocol/grpc_exception.h"

#include <condition_variable>

namespace kio::client
{

StreamCall::StreamCall(std::chrono::milliseconds silenceLimit)
{
    callContext.set_wait_for_ready(false);
    // The watchdog is the last member, so it is stopped and joined before the context and flags it
    // uses are destroyed.
    if (silenceLimit.count() > 0)
        watchdog = std::jthread([=, this](const std::stop_token& stopped) { watch(stopped, silenceLimit); });
}

void StreamCall::cancel()
{
    cancelled = true;
    callContext.TryCancel();
}

void StreamCall::check(const grpc::Status& finalStatus) const
{
    // The watchdog's cancel would otherwise surface as CANCELLED. A stream that still ended with
    // OK is left alone.
    if (fellSilent && !finalStatus.ok())
        throw grpc_exception({grpc::DEADLINE_EXCEEDED, "The device has stopped answering"});
    throwIfFailed(finalStatus);
}

void StreamCall::watch(const std::stop_token& stopped, std::chrono::milliseconds silenceLimit)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;

    // heard() does not wake the thread; the time is checked again on waking. With a limit of 30 s
    // and a message at 20 s, it wakes at 30 s and sleeps on until 50 s.
    while (Clock::now() < lastHeard.load() + silenceLimit)
        if (sleeper.wait_until(lock, stopped, lastHeard.load() + silenceLimit,
                               [&] { return stopped.stop_requested(); }))
            return;

    // Set before the cancel, so that the reader it releases already finds the flag in check().
    fellSilent = true;
    callContext.TryCancel();
}

} // namespace kio::client
