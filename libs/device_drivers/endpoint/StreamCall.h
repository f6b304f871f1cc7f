#pragma once

#include <grpcpp/client_context.h>

#include <atomic>
#include <thread>

namespace kio::client
{

/** The context of one streaming call. A stream has no deadline, as it lasts for as long as the device has something to
    say; but a device that falls silent must not hold its reader for ever.
*/
class StreamCall
{
public:
    /** With a limit of 0 or less, any silence is waited out. */
    explicit StreamCall(std::chrono::milliseconds silenceLimit);

    grpc::ClientContext* context() { return &callContext; }

    /** The reader calls this for every message. Takes no lock. */
    void heard() { lastHeard = Clock::now(); }

    /** Ends the reads and writes that are under way or still to come. Any thread. */
    void cancel();
    bool isCancelled() const { return cancelled; }

    /** Throws grpc_exception unless the stream's final status is OK; silence has the code DEADLINE_EXCEEDED. */
    void check(const grpc::Status& finalStatus) const;

private:
    using Clock = std::chrono::steady_clock;

    void watch(const std::stop_token& stopped, std::chrono::milliseconds silenceLimit);

    grpc::ClientContext callContext;
    std::atomic<Clock::time_point> lastHeard = Clock::now();
    std::atomic<bool> cancelled = false;
    std::atomic<bool> fellSilent = false;
    std::jthread watchdog;
};

} // namespace kio::client
