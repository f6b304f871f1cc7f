#include "LegacyStartStub.h"

#include <grpcpp/impl/codegen/client_unary_call.h>

namespace kio::client
{

LegacyStartStub::LegacyStartStub(std::shared_ptr<grpc::ChannelInterface> deviceChannel)
    : channel(std::move(deviceChannel)),
      stub(channel),
      unaryStartStimuli("/kio.endpoint.EndpointDevice/StartStimuli", grpc::internal::RpcMethod::NORMAL_RPC, channel)
{
}

grpc::Status LegacyStartStub::StartStimuliOld(grpc::ClientContext* context, const endpoint::StimuliStart& request,
                                              endpoint::Void* response)
{
    return grpc::internal::BlockingUnaryCall(channel.get(), unaryStartStimuli, context, request, response);
}

} // namespace kio::client
