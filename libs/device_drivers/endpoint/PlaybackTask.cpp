/*
 * Runs one stimulus stream on its own thread, copying each reported progress to the shared number
 * until the stream ends. Errors are stored before the progress becomes 1, so whoever sees the end
 * also finds its cause.
 */
#include "PlaybackTask.h"

#include "PeerValues.h"

namespace kio::driver
{
namespace
{
/** A stream that is about to end by itself is not cancelled. */
constexpr std::chrono::milliseconds timeToEnd{10};
} // namespace

PlaybackTask::PlaybackTask(const client::client& client, std::atomic<float>& progress,
                           kavri::drivers::LastError& lastError)
    : call(client.newStreamCall())
{
    const auto run = [&, this]
    {
        try
        {
            follow(client, progress);
        }
        catch (const std::exception& failure)
        {
            lastError.set(failureText(failure));
        }
        progress = 1;
    };

    // Set before the thread starts; afterwards it could overwrite the 1 of a stream that failed at
    // once.
    progress = 0;
    finished = std::async(std::launch::async, run);
}

PlaybackTask::~PlaybackTask()
{
    if (finished.wait_for(timeToEnd) != std::future_status::ready)
        call.cancel();
    // The thread uses `call` and the references from the constructor, so it must be over before
    // the members go.
    finished.wait();
}

void PlaybackTask::follow(const client::client& client, std::atomic<float>& progress)
{
    const auto reader = client.streams().StartStimuli(call.context(), endpoint::StimuliStart());
    for (endpoint::Progress report; reader->Read(&report);)
    {
        call.heard();
        requireValid(std::isfinite(report.progress()), "progress");
        progress = report.progress();
    }

    const auto status = reader->Finish();
    // CANCELLED after the task's own cancel is the expected end. Any other failure is still
    // reported.
    if (!call.isCancelled() || status.error_code() != grpc::CANCELLED)
        call.check(status);
}

} // namespace kio::driver
