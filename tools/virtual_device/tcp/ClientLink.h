#pragma once

#include "device_protocol/Dispatcher.h"
#include "device_protocol/Handlers.h"
#include "device_protocol/TcpDeviceConnection.h"
#include "virtual_device/Faults.h"
#include "virtual_device/Options.h"

namespace virtual_device
{

/** The connection to one client, and the place where faults and the hook act on it. */
class ClientLink
{
public:
    ClientLink(Faults& deviceFaults, TcpHook deviceHook) : faults(deviceFaults), hook(std::move(deviceHook)) {}
    ~ClientLink() { connection.disconnect(); }

    /** Subscribe to the connection first. */
    void open(std::unique_ptr<juce::StreamingSocket> socket);

    kavri::ipc::Connection& getConnection() { return connection; }
    void send(const google::protobuf::Message& message) { dispatcher.send(message); }

    /** False when the step meets a fault, which has then been carried out. */
    bool passes(Step step);

    /** Answers with what the function returns, with an acknowledgement when that is nothing, and with a refusal when it
        throws.
    */
    template <typename Function>
    void answer(const google::protobuf::Message& request, Step step, Function function)
    try
    {
        if (!passes(step))
            return;

        if constexpr (std::is_void_v<decltype(function())>)
        {
            function();
            reply(request, acknowledgement());
        }
        else
            reply(request, function());
    }
    catch (const std::exception& failure)
    {
        reply(request, acknowledgement(failure.what()));
    }

private:
    static kavriio::Acknowledge acknowledgement(const char* refusal = nullptr);
    void reply(const google::protobuf::Message& request, google::protobuf::Message&& message);

    Faults& faults;
    const TcpHook hook;
    int socketHandle = -1;
    TcpDeviceConnection connection;
    kavriio::Dispatcher dispatcher{connection};
};

} // namespace virtual_device
