#pragma once

#include "client.h"

#include "device_drivers/LastError.h"

#include <future>

namespace kio::driver
{

/** Starts the prepared stimulus on an endpoint of the new generation, and follows it on a thread of its own.
    Deleting the task stops the stimulus.
*/
class PlaybackTask
{
public:
    /** `progress` is 0 on return, and 1 once the stimulus is over; a failure is in `lastError` by then.
        All three must outlive the task.
    */
    PlaybackTask(const client::client& client, std::atomic<float>& progress, kavri::drivers::LastError& lastError);
    ~PlaybackTask();

private:
    void follow(const client::client& client, std::atomic<float>& progress);

    client::StreamCall call;
    std::future<void> finished;
};

} // namespace kio::driver
