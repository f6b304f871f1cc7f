#include "DeviceImpl.h"

#include "core/Log.h"
#include "device_api/TextBuffer.h"

using namespace kavriio;

namespace
{

constexpr std::chrono::milliseconds startBound{5000};
constexpr std::chrono::milliseconds stopBound{1000};
constexpr std::chrono::milliseconds stimulusBound{2000};
constexpr std::chrono::milliseconds stateBound{500};
constexpr unsigned turnsPerOutput = 2;

/** One late answer must not cost the user a measurement. */
constexpr int stateAttempts = 4;

} // namespace

bool DeviceImpl::command(const google::protobuf::Message& message, std::chrono::milliseconds bound)
{
    const auto outcome = requester.awaitAcknowledge(message, bound);
    if (!outcome.isAcknowledged())
        lastError.set(outcome.describeFailure());
    return outcome.isAcknowledged();
}

tonvale_io::EResult DeviceImpl::start(unsigned sampleRate, const unsigned* channels, unsigned count,
                                      tonvale_io::ICaptureCallback* callback)
{
    if (!supportsSampleRate(sampleRate))
        return Result_kSamplerateNotSupported;
    if (count > getNumOutputChannels())
        return Result_kNoOfChannelsNotSupported;

    currentSampleRate = sampleRate;
    activeChannels.assign(channels, count);
    if (offers(Unit::Caps_kAudioDataCallback))
        capture.setCallback(callback);

    OperationModeInfo mode;
    mode.set_mode(OperationMode_kMeasurement);
    mode.set_samplerate(sampleRate);
    if (command(mode, startBound) && ensureSweepIsDescribed(sampleRate))
        return Result_kOk;

    capture.setCallback(nullptr);
    return Result_kFailed;
}

bool DeviceImpl::ensureSweepIsDescribed(unsigned sampleRate)
{
    if (queryStimulus(Stimulus_kSineLogSweep, sampleRate, nullptr, 0) != Result_kSamplerateNotSupported)
        return true;

    auto reply = askForStimuli(requester);
    if (!reply.message)
    {
        lastError.set(reply.outcome.describeFailure());
        return false;
    }

    const std::scoped_lock lock(stimulusInfoMutex);
    stimulusInfo = std::move(*reply.message);
    return true;
}

bool DeviceImpl::stop()
{
    capture.setCallback(nullptr);

    OperationModeInfo mode;
    mode.set_mode(OperationMode_kAudition);
    return command(mode, stopBound);
}

tonvale_io::EResult DeviceImpl::playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                                             tonvale_io::IStimulusCallback*)
{
    if (!Stimulus_IsValid(kind))
        return Result_kFailed;

    const auto outputs = activeChannels.outputsAt(channels, std::min(count, turnsPerOutput * getNumOutputChannels()));
    if (!outputs)
        return Result_kIndexOutOfRange;

    auto message = addressed<StartStimulus>();
    message.set_stimulustype(static_cast<Stimulus>(kind));
    message.set_samplerate(currentSampleRate);
    message.mutable_channels()->Add(outputs->begin(), outputs->end());
    return command(message, stimulusBound) ? Result_kOk : Result_kFailed;
}

void DeviceImpl::stopStimulus()
{
    requester.awaitAcknowledge(addressed<StopStimulus>(), stimulusBound);
}

bool DeviceImpl::isStimulusPlaying()
{
    Reply<StimulusState> reply;
    for (int attempt = 0; attempt < stateAttempts && reply.outcome.state == Outcome::unanswered; ++attempt)
        reply = requester.awaitReply<StimulusState>(Request::RequestType_kGetStimulusState, stateBound);

    if (!reply.message)
        lastError.set(reply.outcome.describeFailure());
    return reply.message && reply.message->isplaying();
}

tonvale_io::EResult DeviceImpl::queryStimulus(EStimulus kind, unsigned sampleRate, char* text, unsigned size)
{
    const std::scoped_lock lock(stimulusInfoMutex);

    bool offered = false;
    for (const auto& entry : stimulusInfo.stimulusinformation())
    {
        if (static_cast<int>(entry.stimulus()) != kind)
            continue;
        if (entry.samplerate() == sampleRate)
        {
            tonvale_io::writeText(kavri::ipc::textFromPeer(entry.information()).toRawUTF8(), text, size);
            return Result_kOk;
        }
        offered = true;
    }

    if (offered)
        return Result_kSamplerateNotSupported;
    KAVRI_LOG(error, "Stimulus (" << kind << ") not supported ");
    return Result_kFailed;
}

double DeviceImpl::getLatency()
{
    const std::scoped_lock lock(stimulusInfoMutex);
    return stimulusInfo.stimuluslatencymilliseconds();
}
