/*
 * Starts and stops capturing, and plays stimuli on the endpoint. start stores the sample rate and
 * active channels that playStimulus uses to pick a stimulus and its outputs, so it has to come
 * first; endStream clears both. startMutex guards the capture and playbackMutex the playback.
 * Progress is either asked for with each query, on endpoints with the old stimulus calls, or
 * written to stimulusProgress by a PlaybackTask.
 */
#include "LocalDeviceImpl.h"
#include "PeerValues.h"
#include "StimulusLookup.h"

#include "core/Log.h"
#include "device_api/TextBuffer.h"

namespace kio::driver
{

tonvale_io::EResult LocalDeviceImpl::start(unsigned sampleRate, const unsigned* channels, unsigned count,
                                           tonvale_io::ICaptureCallback* callback)
{
    std::unique_lock lock(startMutex);
    // A start during a capture replaces it. The old stream has to end before the new rate and
    // channels are stored, because endStream clears them.
    if (capture != nullptr)
        endStream();

    KAVRI_LOG(trace, "start");
    if (!supportsSampleRate(sampleRate))
        return Result_kSamplerateNotSupported;

    currentSampleRate = sampleRate;
    activeChannels.assign(channels, count);
    // Without a callback, or on an endpoint that cannot record, the stored rate and channels are
    // all that playback needs.
    if (callback == nullptr || !info.streamingInfo.supports_recording())
        return Result_kOk;
    if (roundedRate(info.streamingInfo.samplerate()) != sampleRate)
        return Result_kSamplerateNotSupported;

    // The local pointer keeps the stream alive after the unlock, even if stop() takes it out of
    // `capture` during the wait.
    const auto stream = capture = std::make_shared<CaptureStream>(client, info, *callback, lastError);
    // Waiting with the mutex held would block stop() until the wait is over.
    lock.unlock();
    KAVRI_LOG(trace, "start: thread started, waiting for notification...");
    if (stream->waitForAudio(client.getTimeout()))
        return Result_kOk;

    // Locked again so that this stop cannot overlap with the one in endStream.
    lock.lock();
    stream->stop();
    return Result_kFailed;
}

bool LocalDeviceImpl::stop()
{
    const std::scoped_lock lock(startMutex);
    endStream();
    return true;
}

void LocalDeviceImpl::endStream()
{
    KAVRI_LOG(trace, "stop");
    if (const auto stream = std::exchange(capture, nullptr))
    {
        stream->stop();
        KAVRI_LOG(trace, "stop: joined!");
    }
    activeChannels.clear();
    currentSampleRate = 0;
}

tonvale_io::EResult LocalDeviceImpl::queryStimulus(EStimulus kind, unsigned sampleRate, char* text, unsigned size)
{
    if (text == nullptr && size != 0)
        return Result_kParameterNull;

    // Starts as a failure, which is what the caller gets if the lookup throws before it assigns a
    // result.
    FoundStimulus found{Result_kFailed};
    attempt([&] { found = describeStimulus(client, info.stimuliInfo, kind, sampleRate); });
    if (found.result == Result_kOk)
        tonvale_io::writeText(found.description, text, size);
    return found.result;
}

tonvale_io::EResult LocalDeviceImpl::playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                                                  tonvale_io::IStimulusCallback*)
{
    const std::scoped_lock lock(playbackMutex);
    // Deleting the old task waits for its thread, so it can no longer write stimulusProgress or
    // lastError. Clearing the error first could let a late failure of the old stimulus show up as
    // one of the new.
    playback.reset();
    lastError.clear();

    FoundStimulus found{Result_kFailed};
    attempt([&] { found = describeStimulus(client, info.stimuliInfo, kind, currentSampleRate); });
    if (found.result != Result_kOk)
        return found.result;

    const auto outputs = activeChannels.outputsAt(channels, count);
    if (!outputs)
        return Result_kIndexOutOfRange;

    const auto fill = [&](endpoint::StimuliPrepare& request)
    {
        *request.mutable_stimulus() = found.stimulus;
        request.mutable_speaker_idxs()->Add(outputs->begin(), outputs->end());
    };
    const auto play = [&]
    {
        // The endpoint must know the stimulus and its outputs before either way of starting it.
        client.call_ep(&Stub::PrepareStimuli, fill);
        if (info.useOldStimulusCalls)
            client.call_ep(&client::LegacyStartStub::StartStimuliOld);
        else
            playback.emplace(client, stimulusProgress, lastError);
    };
    return attempt(play) ? Result_kOk : Result_kFailed;
}

void LocalDeviceImpl::stopStimulus()
{
    const std::scoped_lock lock(playbackMutex);
    playback.reset();
    if (info.useOldStimulusCalls)
        attempt([&] { client.call_ep(&Stub::StopStimuli); }, grpc::CANCELLED);
}

bool LocalDeviceImpl::isStimulusPlaying()
{
    // PlaybackTask sets the progress to 0 in its constructor and to 1 at the end, failed or not,
    // so no call is needed here.
    if (!info.useOldStimulusCalls)
        return stimulusProgress < 1;

    float progress = 1;
    const auto ask = [&]
    {
        progress = client.call_ep(&Stub::GetStimuliProgress).progress();
        // Throws inside attempt, so an invalid number reads as not playing.
        requireValid(std::isfinite(progress), "progress");
    };
    return attempt(ask) && progress < 1;
}

} // namespace kio::driver
