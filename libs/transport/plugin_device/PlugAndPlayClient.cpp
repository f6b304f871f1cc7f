/*
 * Broadcasts a query over UDP and passes the answers that arrive on the reply port to the owner's
 * callback. The connection for that port is made on construction, before the first query leaves.
 */
#include "PlugAndPlayClient.h"

#include <thread>

namespace kavri::pnp::client
{
namespace
{
std::optional<juce::IPAddress> findNetworkAddress()
{
    for (const auto& address : juce::IPAddress::getAllAddresses())
        if (address != juce::IPAddress::local())
            return address;
    return std::nullopt;
}
} // namespace

PlugAndPlayClient::PlugAndPlayClient(juce::String clientName, std::function<void(const PlugAndPlayDevice&)> onAnswer)
    : name(std::move(clientName)),
      connection(replyPort.get(), juce::Thread::Priority::low),
      answerHandler(connection, std::move(onAnswer))
{
}

PlugAndPlayClient::~PlugAndPlayClient()
{
    // The base class would stop the timer only after the members are gone, and a late callback
    // would still read name.
    stopTimer();
}

void PlugAndPlayClient::broadcastQuery(std::chrono::milliseconds duration)
{
    queryOnce();
    std::this_thread::sleep_for(duration);
}

void PlugAndPlayClient::queryOnce()
{
    const auto address = findNetworkAddress();
    if (!address)
        return;

    // Reads replyPort again, so a switch after construction would send the answers to a port that
    // this client does not use.
    const auto query = ipc::makeEvent<QueryPlugAndPlay>(name, std::vector{ipc::Endpoint{*address, replyPort.get()}});
    ipc::UdpConnection sender(0, std::nullopt);
    sender.sendEvent(query, {juce::IPAddress::broadcast(), queryPort.get()});
}

} // namespace kavri::pnp::client
