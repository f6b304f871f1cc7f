/*
 * Runs the work of an RPC call and turns its outcome into a status, unless a fault is due for the
 * call's step. With a fault, neither the work nor the hook runs, and misbehave produces the
 * result. Otherwise the hook comes last and can override the status.
 */
#include "Gate.h"

#include "endpoint_protocol/audio_buffer.pb.h"

namespace virtual_device
{
namespace
{

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr std::chrono::milliseconds cancellationPollPeriod{5};
constexpr int oversizedBufferSamples = 50'000;

/** False when the reply has no number to spoil. */
bool spoil(Message& reply)
{
    if (auto* audio = dynamic_cast<kio::endpoint::AudioBuffers*>(&reply))
    {
        // Gives one buffer of a single sample and one of 50,000, all zero.
        for (const int length : {1, oversizedBufferSamples})
            audio->add_buffers()->mutable_samples()->Resize(length, 0);
        return true;
    }

    const auto& fields = *reply.GetReflection();
    for (int i = 0; i < reply.GetDescriptor()->field_count(); ++i)
    {
        const auto* field = reply.GetDescriptor()->field(i);
        // The setters below work on single fields only; reflection does not allow them on repeated
        // ones.
        if (field->is_repeated())
            continue;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32)
            fields.SetInt32(&reply, field, INT_MAX);
        else if (field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT)
            fields.SetFloat(&reply, field, NAN);
        else if (field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE)
            fields.SetDouble(&reply, field, NAN);
    }
    return reply.ByteSizeLong() > 0;
}

} // namespace

Gate::Gate(Faults& orderedFaults, RpcHook rpcHook, std::function<void()> leaveNetwork)
    : faults(orderedFaults), hook(std::move(rpcHook)), disconnect(std::move(leaveNetwork))
{
}

grpc::Status Gate::pass(const Call& call, const std::function<void()>& answer) const
{
    if (const auto fault = faults.reach(call.step); fault != Fault::none)
        return misbehave(fault, call);

    auto status = grpc::Status::OK;
    try
    {
        answer();
    }
    catch (const grpc::Status& refusal)
    {
        status = refusal;
    }
    catch (const std::exception& refusal)
    {
        status = {grpc::INVALID_ARGUMENT, refusal.what()};
    }

    // The hook also runs after a refusal, and any code but 0 replaces that refusal.
    const int code = hook ? hook(call.name, *call.request, *call.reply) : 0;
    return code == 0 ? status : grpc::Status(static_cast<grpc::StatusCode>(code), "");
}

grpc::Status Gate::misbehave(Fault fault, const Call& call) const
{
    if (fault == Fault::refuse)
        return {grpc::FAILED_PRECONDITION, refusalText};
    if (fault == Fault::nonsense)
        return spoil(*call.reply) ? grpc::Status::OK : grpc::Status(grpc::DATA_LOSS, "%n\xff\xfe");

    if (fault == Fault::disconnect)
        disconnect();
    // A stall and a disconnect both end here. The disconnect may only ask for the shutdown,
    // because that shutdown waits for this very call, which it releases by cancelling it.
    while (!call.context->IsCancelled())
        std::this_thread::sleep_for(cancellationPollPeriod);
    return grpc::Status::CANCELLED;
}

} // namespace virtual_device
