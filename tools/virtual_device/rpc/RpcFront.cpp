/*
 * Puts the service on the network and takes it off again, either for a disconnect fault or on
 * destruction. Both only raise a flag, and a separate thread then shuts the server down.
 */
#include "RpcFront.h"

#include "EndpointService.h"

#include <grpcpp/grpcpp.h>

namespace virtual_device
{
namespace
{

class RpcFront final : public Front
{
public:
    RpcFront(Processor& processor, Faults& faults)
        : service(processor, Gate(faults, processor.options.rpcHook, [this] { leave(); }))
    {
        const auto address = "0.0.0.0:" + std::to_string(processor.options.port);
        // With port reuse off, a port that is already taken makes the start fail instead of being
        // shared. For port 0 the system picks one, and boundPort receives it.
        server = grpc::ServerBuilder()
                     .AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0)
                     .AddListeningPort(address, grpc::InsecureServerCredentials(), &boundPort)
                     .RegisterService(&service)
                     .BuildAndStart();
        if (server == nullptr)
            throw std::runtime_error("Cannot listen on " + address);

        // A shutdown waits for all calls to end, so none of them can be the one to make it.
        closer = std::jthread(
            [this]
            {
                leaving.wait(false);
                // The deadline is now, so calls still running are cancelled at once.
                server->Shutdown(std::chrono::system_clock::now());
            });
    }

    // The closer is joined when it is destroyed, which would hang if the flag were never raised.
    ~RpcFront() override { leave(); }

    std::uint16_t port() const override { return static_cast<std::uint16_t>(boundPort); }

private:
    void leave()
    {
        leaving = true;
        leaving.notify_one();
    }

    // Members are destroyed from the last to the first: the closer finishes the shutdown, then the
    // server goes, then the service it uses.
    std::atomic<bool> leaving = false;
    EndpointService service;
    int boundPort = 0;
    std::unique_ptr<grpc::Server> server;
    std::jthread closer;
};

} // namespace

std::unique_ptr<Front> openRpcFront(Processor& processor, Faults& faults)
{
    if (processor.options.topology != Topology::fiir && processor.options.topology != Topology::drfir)
        throw std::invalid_argument("The RPC service carries only the topologies FIIR and DRFIR");
    return std::make_unique<RpcFront>(processor, faults);
}

} // namespace virtual_device
