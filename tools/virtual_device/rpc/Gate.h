#pragma once

#include "virtual_device/Faults.h"
#include "virtual_device/Options.h"

#include <google/protobuf/message.h>
#include <grpcpp/server_context.h>

namespace virtual_device
{

/** Every answer of the RPC service passes here, where the faults and the hook of a test can get at it. Any thread. */
class Gate
{
public:
    struct Call
    {
        const char* name;
        Step step;
        grpc::ServerContext* context;
        const google::protobuf::Message* request;
        google::protobuf::Message* reply;
    };

    Gate(Faults& orderedFaults, RpcHook rpcHook, std::function<void()> leaveNetwork);

    /** Has `answer` fill the reply, unless a fault takes its place. It refuses by throwing a grpc::Status or any
        std::exception.
    */
    grpc::Status pass(const Call& call, const std::function<void()>& answer) const;

private:
    grpc::Status misbehave(Fault fault, const Call& call) const;

    Faults& faults;
    RpcHook hook;
    std::function<void()> disconnect;
};

} // namespace virtual_device
