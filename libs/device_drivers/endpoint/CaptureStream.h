#pragma once

#include "EndpointInfo.h"

#include "device_api/Callbacks.h"
#include "device_drivers/LastError.h"

#include <future>

namespace kio::driver
{

/** Hands the sum of an endpoint's microphones to a callback, on a thread of its own, until it is stopped or fails. */
class CaptureStream
{
public:
    /** All four must last until the stream has been stopped. */
    CaptureStream(const client::client& client, const EndpointInfo& info, tonvale_io::ICaptureCallback& receiver,
                  kavri::drivers::LastError& errorText);
    ~CaptureStream() { stop(); }

    /** False when the stream ends or the time passes before any audio has come; 0 or less waits without limit.
        Once only, on any thread.
    */
    bool waitForAudio(std::chrono::milliseconds timeout);

    /** The callback is not called afterwards. Does not wait for the endpoint. */
    void stop();

private:
    void processCapture(const client::client& client, int microphones);
    void receive(const client::client& client, int microphones);
    void deliver(const endpoint::AudioBuffers& audio);

    tonvale_io::ICaptureCallback& callback;
    kavri::drivers::LastError& lastError;
    std::vector<float> sum;
    bool flowing = false;
    std::promise<bool> startReport;
    std::future<bool> started = startReport.get_future();
    client::StreamCall call;
    std::thread captureThread;
};

} // namespace kio::driver
