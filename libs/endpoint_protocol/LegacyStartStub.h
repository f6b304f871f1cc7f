#pragma once

#include "endpoint_protocol/endpoint.grpc.pb.h"

#include <memory>

namespace kio::client
{

/** The client's end of the endpoint service, for devices of either generation.

    Older devices start a stimulus with a unary call on the path that newer ones use for a stream of progress, which a
    service definition cannot express. This class adds that call to the generated stub.

    Any number of threads may call at once. Deadlines are the caller's, and a failed call returns its status.
*/
class LegacyStartStub
{
public:
    using Stub = endpoint::EndpointDevice::Stub;

    explicit LegacyStartStub(std::shared_ptr<grpc::ChannelInterface> deviceChannel);

    /** For every call but StartStimuliOld, whose generated form goes to a path that older devices do not have. */
    Stub& generated() { return stub; }

    /** A unary call on the path of StartStimuli. */
    grpc::Status StartStimuliOld(grpc::ClientContext* context, const endpoint::StimuliStart& request,
                                 endpoint::Void* response);

private:
    std::shared_ptr<grpc::ChannelInterface> channel;
    Stub stub;
    const grpc::internal::RpcMethod unaryStartStimuli;
};

} // namespace kio::client
