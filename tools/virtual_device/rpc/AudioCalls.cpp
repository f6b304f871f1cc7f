/*
 * Answers the calls for volume, attenuation, stimuli and the microphone by passing them on to the
 * processor. The handlers wrap their work in a lambda and give it to the gate along with the step
 * it belongs to. A stimulus takes two calls: PrepareStimuli stores the request and StartStimuli
 * plays it. Old clients then poll GetStimuliProgress and may call StopStimuli, while others read
 * the progress from the stream of StartStimuli.
 */
#include "EndpointService.h"

namespace virtual_device
{

using namespace ep;

namespace
{
constexpr std::chrono::milliseconds pollPeriod{20};
} // namespace

grpc::Status EndpointService::GetSpeakerGain(Context* context, const Void* request, Gain* reply)
{
    const auto answer = [&] { reply->set_gain(processor.getVolumeDb()); };
    return gate.pass({__func__, Step::getVolume, context, request, reply}, answer);
}

grpc::Status EndpointService::SetSpeakerGain(Context* context, const Gain* request, Void* reply)
{
    const auto answer = [&] { processor.setVolumeDb(request->gain()); };
    return gate.pass({__func__, Step::setVolume, context, request, reply}, answer);
}

grpc::Status EndpointService::GetStimuliGain(Context* context, const Index* request, StimuliGain* reply)
{
    const auto answer = [&]
    {
        reply->set_index(request->i());
        // The protocol speaks of gain and the processor of attenuation, so the sign flips both
        // ways: 6 dB of attenuation is reported as -6.
        reply->set_gain(-processor.getAttenuationDb(request->i()));
    };
    return gate.pass({__func__, Step::getAttenuation, context, request, reply}, answer);
}

grpc::Status EndpointService::SetStimuliGain(Context* context, const StimuliGain* request, Void* reply)
{
    const auto answer = [&] { processor.setAttenuationDb(request->index(), -request->gain()); };
    return gate.pass({__func__, Step::setAttenuation, context, request, reply}, answer);
}

grpc::Status EndpointService::PrepareStimuli(Context* context, const StimuliPrepare* request, Void* reply)
{
    const auto answer = [&]
    {
        const std::scoped_lock lock(preparedMutex);
        // The latest request replaces the one before. Its content is not examined until the start.
        prepared = *request;
    };
    return gate.pass({__func__, Step::playStimulus, context, request, reply}, answer);
}

int EndpointService::playPrepared(const Context& context)
{
    // A start that its client has given up must not play what the client has prepared since.
    const std::scoped_lock lock(preparedMutex);
    if (context.IsCancelled())
        throw Status::CANCELLED;

    const auto type = prepared.stimulus().type();
    if (type != LOG_SWEEP_STIMULUS && type != PINK_NOISE_STIMULUS)
        throw std::invalid_argument("No such stimulus");

    // Must precede the playback, because a change of rate ends what is playing.
    processor.setSampleRate(sampleRateOf(prepared.stimulus().variant()));
    return processor.play(type == LOG_SWEEP_STIMULUS ? Signal::sweep : Signal::noise,
                          {prepared.speaker_idxs().begin(), prepared.speaker_idxs().end()});
}

// Sends a report at once and then about every 20 ms, each through the gate. It ends when the gate
// refuses, when the client no longer takes reports, or after a report of 1 has been written, so
// the client does see the end. The number ties it to its own playback: once another has taken
// over, the progress reads 1 and the stream ends.
grpc::Status EndpointService::followPlayback(int number, Context* context, const StimuliStart* request,
                                             grpc::ServerWriter<Progress>& writer)
{
    for (;; std::this_thread::sleep_for(pollPeriod))
    {
        Progress report;
        auto status = gate.pass({"StimuliProgress", Step::stimulusState, context, request, &report},
                                [&] { report.set_progress(processor.getProgress(number)); });
        if (!status.ok() || !writer.Write(report) || report.progress() >= 1)
            return status;
    }
}

grpc::Status EndpointService::StartStimuli(Context* context, const StimuliStart* request,
                                           grpc::ServerWriter<Progress>* writer)
{
    int number = 0;
    Void nothing;
    auto status =
        gate.pass({__func__, Step::playStimulus, context, request, &nothing}, [&] { number = playPrepared(*context); });
    // Old clients get their reply while the stimulus is still playing, so this path must not reach
    // the stop below.
    if (status.ok() && isOld())
    {
        // On the wire, a stream of one empty message is a unary reply.
        writer->Write({});
        return status;
    }

    if (status.ok())
        status = followPlayback(number, context, request, *writer);
    // Also reached when the client has gone or a report was refused, so that the stimulus does not
    // play on unattended. The number spares a playback that somebody else has started since.
    processor.stop(number);
    return status;
}

grpc::Status EndpointService::StopStimuli(Context* context, const Void* request, Void* reply)
{
    if (!isOld())
        return unimplemented();

    // Without a number, this ends whatever is playing, whoever started it.
    const auto answer = [&] { processor.stop(); };
    return gate.pass({__func__, Step::stopStimulus, context, request, reply}, answer);
}

grpc::Status EndpointService::GetStimuliProgress(Context* context, const Void* request, Progress* reply)
{
    if (!isOld())
        return unimplemented();

    const auto answer = [&] { reply->set_progress(processor.getProgress()); };
    return gate.pass({__func__, Step::stimulusState, context, request, reply}, answer);
}

grpc::Status EndpointService::StartStreaming(Context* context, AudioStream* stream)
{
    // Still empty at the first gate, as nothing has been read from the stream yet.
    AudioBuffers request;
    Void nothing;
    auto status = gate.pass({__func__, Step::startCapture, context, &request, &nothing},
                            [&] { processor.setSampleRate(streamingRate); });

    // Listens only after the rate has been set. Holding the tap is what keeps the blocks coming,
    // and returning from here ends that.
    const auto microphone = processor.listen();
    // One block goes out for each request that comes in, so the client sets the pace. The loop
    // ends when the client finishes its side or the gate refuses.
    while (status.ok() && stream->Read(&request))
    {
        std::optional<Samples> block;
        // A wait that ends without a block is simply repeated, so a reply is not sent without
        // audio.
        while (!block)
            block = microphone->next(pollPeriod);

        AudioBuffers reply;
        status = gate.pass({"AudioBuffers", Step::audio, context, &request, &reply},
                           [&] { reply.add_buffers()->mutable_samples()->Add(block->begin(), block->end()); });
        if (status.ok())
            stream->Write(reply);
    }
    return status;
}

} // namespace virtual_device
