/*
 * Answers the calls by which a client learns what the device is: its outputs, gain ranges,
 * stimuli, stream and filter cells. Each call puts its work in a lambda that fills the reply and
 * has the gate run it under Step::describe, so it refuses by throwing inside the lambda. The
 * answers come from constants, the processor's options and its number of outputs. The filter
 * limits given here are those that FilterTransfer checks uploads against, so the two must change
 * together.
 */
#include "EndpointService.h"

#include "filter_sets/dual_rate/Kernels.h"
#include "virtual_device/FilterResponses.h"
#include "virtual_device/Front.h"

namespace virtual_device
{

using namespace ep;

namespace
{

constexpr double gainStepDb = 0.5;

void describeGain(GainInfo& info, double lowestDb)
{
    info.set_min_value(lowestDb);
    info.set_step_size(gainStepDb);
}

/** Fills in what the descriptions of all variants have in common, and answers the rate. */
int describeVariant(const Variant& variant, auto& info)
{
    // The lookup comes first because it throws for an unknown variant, and the reply is then still
    // untouched.
    const int rate = sampleRateOf(variant.v());
    info.set_variant(variant.v());
    info.set_samplerate(static_cast<float>(rate));
    return rate;
}

} // namespace

grpc::Status EndpointService::GetDeviceInfo(Context* context, const Void* request, DeviceInfo* reply)
{
    const auto answer = [&]
    {
        reply->set_manufacturer(manufacturerName);
        reply->set_name(processor.options.name);
        reply->set_model_name(modelName);
        reply->set_system_name("Virtual room");
        reply->set_unique_device_identifier(serialNumber);
        reply->set_num_speakers(static_cast<int>(processor.outputs));
        reply->set_num_mics(1);
        reply->set_num_filter_slots(Processor::slotCount);
    };
    // __func__ is taken here and not in the lambda, where it would name the lambda's own operator
    // instead of the RPC call.
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetMicFilter(Context* context, const Index* request, FIR* reply)
{
    // The microphone is flat, which a filter without taps says.
    return gate.pass({__func__, Step::describe, context, request, reply}, [] {});
}

grpc::Status EndpointService::GetSpeakerInfo(Context* context, const Index* request, SpeakerInfo* reply)
{
    const auto answer = [&]
    {
        // A negative index turns into a very large unsigned number, so the one comparison below
        // refuses it too.
        const auto output = static_cast<unsigned>(request->i());
        if (output >= processor.outputs)
            throw std::out_of_range("No such output");

        reply->set_name(loudspeakerName(output, processor.outputs));
        reply->set_type(isSubwoofer(output, processor.outputs) ? SUBWOOFER_SPEAKER : FULLRANGE_SPEAKER);

        // A left and a right loudspeaker make a group; the centre and the output after it have no partner.
        const bool alone = output == 2 || output == 3;
        // Integer division rounds down to the even partner: outputs 4 and 5 both get group 4,
        // while 2 and 3 keep their own numbers.
        reply->set_group_id(alone ? request->i() : request->i() / 2 * 2);
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetSpeakerGainInfo(Context* context, const Void* request, GainInfo* reply)
{
    const auto answer = [&] { describeGain(*reply, Processor::minVolumeDb); };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetStimuliGainInfo(Context* context, const Void* request, GainInfo* reply)
{
    // The limit is kept as an attenuation, so its sign is turned to get the lowest gain.
    const auto answer = [&] { describeGain(*reply, -Processor::maxAttenuationDb); };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetStimuliInfo(Context* context, const Void* request, StimuliInfo* reply)
{
    const auto answer = [&]
    {
        // All sweeps precede the noise entries, and both types are offered at each rate, so the
        // list has two entries per rate.
        for (const auto type : {LOG_SWEEP_STIMULUS, PINK_NOISE_STIMULUS})
            for (const int rate : sampleRates)
            {
                auto& stimulus = *reply->add_stimuli();
                stimulus.set_type(type);
                stimulus.set_variant(variantOf(rate));
            }
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetPinkNoiseInfo(Context* context, const Variant* request, PinkNoiseInfo* reply)
{
    const auto answer = [&] { describeVariant(*request, *reply); };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetLogSweepInfo(Context* context, const Variant* request, LogSweepInfo* reply)
{
    const auto answer = [&]
    {
        // describeVariant fills the shared fields and supplies the rate in one go; for an unknown
        // variant it throws before a sweep is made.
        const Sweep sweep(processor.options.sweepSeconds, describeVariant(*request, *reply));
        reply->set_start_freq(static_cast<float>(sweep.startHz));
        reply->set_end_freq(static_cast<float>(sweep.endHz));
        reply->set_length(sweep.length);
        reply->set_silence(sweep.silence);
        reply->set_num_periods(1);
        reply->set_fade_out_tail_hz(sweep.fadeOutHz);
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetStreamingInfo(Context* context, const Void* request, StreamingInfo* reply)
{
    const auto answer = [&]
    {
        reply->set_samplerate(streamingRate);
        reply->set_buffer_size(MicrophoneTap::blockSize);
        reply->set_supports_recording(true);
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

// In the old protocol a filter lies on the diagonal, so input 3 needs output 3; otherwise an input
// has its one cell at output 0. The thrown grpc::Status reaches the client as NOT_FOUND, where a
// std::exception would become INVALID_ARGUMENT.
void EndpointService::checkCell(const CellIndex& cell) const
{
    if (static_cast<unsigned>(cell.input_idx()) >= processor.outputs ||
        cell.output_idx() != (isOld() ? cell.input_idx() : 0))
        throw Status(grpc::NOT_FOUND, "No such cell");
}

grpc::Status EndpointService::GetCellInfo(Context* context, const CellIndex* request, CellInfo* reply)
{
    const auto answer = [&]
    {
        checkCell(*request);
        // openRpcFront admits only FIIR and DRFIR, so whatever is not the first is the second.
        reply->set_filter_type(processor.options.topology == Topology::fiir ? FIIR_FILTER : DUAL_RATE_FILTER);
        for (const int rate : sampleRates)
            reply->add_filter_variants(variantOf(rate));
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetFIIRInfo(Context* context, const Variant* request, FIIRInfo* reply)
{
    const auto answer = [&]
    {
        // The number of taps depends on the rate, and FilterTransfer refuses a filter that has
        // more.
        reply->set_num_fir_taps(fiirTaps(describeVariant(*request, *reply)));
        reply->set_num_biquads(fiirSections);
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

grpc::Status EndpointService::GetDRFIRInfo(Context* context, const Variant* request, DRFIRInfo* reply)
{
    const auto answer = [&]
    {
        // The returned rate is not needed, as the tap counts are the same for each variant, but
        // the call also rejects an unknown one.
        describeVariant(*request, *reply);
        reply->set_num_fir_taps_hi(highRateTaps);
        reply->set_num_fir_taps_lo(lowRateTaps);
        reply->set_sub_sampling_factor(kavri::topology::rateRatio);
        reply->set_cascade_number(processor.options.cascades);
        reply->set_delay_hi_max(highRateTaps);
    };
    return gate.pass({__func__, Step::describe, context, request, reply}, answer);
}

} // namespace virtual_device
