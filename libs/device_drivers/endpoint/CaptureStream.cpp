/*
 * Pulls audio from the endpoint over a two-way stream and passes it on as a single channel. The
 * constructor starts the thread, which announces the buffer size, then receives and delivers until
 * the stream ends. A promise carries the outcome of the start to waitForAudio, and a failure's
 * text goes to the shared last error.
 */
#include "CaptureStream.h"

#include "PeerValues.h"

#include "core/Log.h"

namespace kio::driver
{
namespace
{

constexpr auto noAudioText = "The device sends no audio";

/** Reading into this reuses its storage. */
endpoint::AudioBuffers makeRoomFor(int microphones, std::size_t samples)
{
    endpoint::AudioBuffers audio;
    for (int microphone = 0; microphone < microphones; ++microphone)
        audio.add_buffers()->mutable_samples()->Reserve(static_cast<int>(samples));
    return audio;
}

} // namespace

// The thread is the last member, so the buffer, the promise and the call exist before it starts to
// use them.
CaptureStream::CaptureStream(const client::client& client, const EndpointInfo& info,
                             tonvale_io::ICaptureCallback& receiver, kavri::drivers::LastError& errorText)
    : callback(receiver),
      lastError(errorText),
      sum(info.streamingInfo.buffer_size()),
      call(client.newStreamCall()),
      captureThread(&CaptureStream::processCapture, this, std::cref(client), info.deviceInfo.num_mics())
{
}

bool CaptureStream::waitForAudio(std::chrono::milliseconds timeout)
{
    // Without a limit the wait happens in get(), which also uses the future up; hence one call
    // only.
    if (timeout.count() <= 0 || started.wait_for(timeout) == std::future_status::ready)
        return started.get();

    lastError.set(noAudioText);
    return false;
}

void CaptureStream::stop()
{
    if (!captureThread.joinable())
        return;
    // Cancelling comes first, since the thread may be blocked in a read and the join would then
    // wait for the endpoint.
    call.cancel();
    captureThread.join();
}

void CaptureStream::processCapture(const client::client& client, int microphones)
{
    KAVRI_LOG(trace, "processCapture: started");
    try
    {
        callback.captureStateChanged(static_cast<unsigned>(sum.size()));
        receive(client, microphones);
    }
    catch (const std::exception& failure)
    {
        lastError.set(failureText(failure));
    }

    // The promise is set exactly once: by the first audio, or here if none came.
    if (!flowing)
        startReport.set_value(false);
    KAVRI_LOG(trace, "processCapture: stopped");
}

void CaptureStream::receive(const client::client& client, int microphones)
{
    const endpoint::AudioBuffers nothingToPlay;
    auto audio = makeRoomFor(microphones, sum.size());

    const auto stream = client.streams().StartStreaming(call.context());
    // Each read is preceded by an empty write, so the two directions advance in step.
    while (!call.isCancelled() && stream->Write(nothingToPlay) && stream->Read(&audio))
    {
        call.heard();
        if (!std::exchange(flowing, true))
            startReport.set_value(true);
        deliver(audio);
    }

    // Cancelling makes the stream end with a bad status too, so that case leaves before the status
    // is judged.
    const auto status = stream->Finish();
    if (call.isCancelled())
        return;
    call.check(status);
    if (!flowing)
        throw std::runtime_error(noAudioText);
}

void CaptureStream::deliver(const endpoint::AudioBuffers& audio)
{
    if (audio.buffers_size() == 1)
    {
        const auto& samples = audio.buffers(0).samples();
        callback.processCapturedData(samples.data(), samples.size());
    }
    else if (audio.buffers_size() > 1)
    {
        // Cleared for each block because the microphones are added onto it. A buffer of 300
        // samples in a sum of 512 leaves the last 212 to the others.
        std::ranges::fill(sum, 0.0f);
        for (const auto& buffer : audio.buffers())
            std::ranges::transform(sum, buffer.samples(), sum.begin(), std::plus()); // as far as the shorter goes
        callback.processCapturedData(sum.data(), static_cast<unsigned>(sum.size()));
    }
}

} // namespace kio::driver
