/*
 * Turns broadcast answers into connected devices. A scan gathers answers for a second, drops
 * repeats, tries each host's endpoints in order, and keeps the first connection that opens
 * together with a device built on it. Hosts that cannot be reached are left out, and getDevice
 * indexes what remains.
 */
#include "TonvalePlugin.h"

#include "PlugAndPlayClient.h"
#include "transport/TcpConnection.h"

using kavri::pnp::PlugAndPlayDevice;

namespace
{
constexpr std::chrono::milliseconds queryDuration{1000};
constexpr int connectTimeoutMs = 3000;

/** Collects each host once. A host may give a different address in each of its answers. */
struct PnpReplyHandler
{
    std::vector<PlugAndPlayDevice>& answers;

    void operator()(const PlugAndPlayDevice& answer) const
    {
        const auto isSameHost = [&](const auto& known)
        { return known.name == answer.name && known.endpoints == answer.endpoints; };

        if (std::ranges::none_of(answers, isSameHost))
            answers.push_back(answer);
    }
};

std::vector<PlugAndPlayDevice> findHosts()
{
    std::vector<PlugAndPlayDevice> answers;
    // The client is a temporary that ends with this statement, before the list that its reader
    // thread fills by reference is returned.
    kavri::pnp::client::PlugAndPlayClient("TonvalePlugin", PnpReplyHandler{answers}).broadcastQuery(queryDuration);
    return answers;
}

std::unique_ptr<kavri::ipc::Connection> connectToAny(const std::vector<kavri::ipc::Endpoint>& endpoints)
{
    auto connection = std::make_unique<kavri::ipc::TcpConnection>();
    for (const auto& endpoint : endpoints)
        if (connection->connectToSocket(endpoint.address.toString(), endpoint.port, connectTimeoutMs))
            return connection;
    return nullptr;
}
} // namespace

TonvalePlugin::TonvalePlugin()
{
    // Must come before any client is made, because a client reads the reply port when it is
    // constructed.
    kavri::pnp::queryPort.isOn = true;
    kavri::pnp::replyPort.isOn = true;

    if (auto* application = juce::JUCEApplicationBase::getInstance())
        version = application->getApplicationVersion();
}

bool TonvalePlugin::scanForDevices()
{
    hosts.clear();
    for (const auto& answer : findHosts())
    {
        if (auto connection = connectToAny(answer.endpoints))
        {
            // The device refers to the connection object, which stays in place when its unique_ptr
            // moves into the list.
            auto device = std::make_unique<TonvalePluginDevice>(*connection);
            hosts.push_back({std::move(connection), std::move(device)});
        }
    }
    return true;
}

bool TonvalePlugin::getDevice(unsigned index, tonvale_io::Device** device)
{
    if (index >= hosts.size())
        return false;
    if (device != nullptr)
        *device = hosts[index].device.get();
    return true;
}
