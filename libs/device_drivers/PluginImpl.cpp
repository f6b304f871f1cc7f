/*
 * Finds the network's devices and keeps a session open for each one that could be opened. A scan
 * first closes the old sessions, then takes the configured device or, without one, the search
 * results, and opens each by its API version. getDevice indexes that list, so an index holds only
 * until the next scan.
 */
#include "PluginImpl.h"

#include "DeviceSearch.h"
#include "endpoint/EndpointSession.h"
#include "tcp/TcpSession.h"

#include "core/LogFacade.h"

using namespace kavri::drivers;

namespace
{

std::unique_ptr<DeviceSession> openSession(const DeviceRecord& record, const juce::PropertySet& settings)
{
    switch (record.apiVersion)
    {
    case tcpApiVersion:
        return openKavriIODeviceSession(record.host, record.port, record.name, settings);
    case rpcApiVersion:
        return openEndpointDeviceSession(record.host, record.port, settings);
    default:
        return nullptr;
    }
}

} // namespace

bool PluginImpl::scanForDevices()
{
    KAVRI_LOGF(debug, "scanForDevices");
    closeSessions();

    const auto configured = findConfiguredDevice(*settings);
    for (const auto& record : configured ? std::vector{*configured} : searchNetwork(*settings))
        if (auto session = openSession(record, *settings))
            sessions.push_back(std::move(session));
    return !sessions.empty();
}

bool PluginImpl::getDevice(unsigned index, tonvale_io::Device** device)
{
    if (index >= sessions.size() || device == nullptr)
        return false;

    *device = sessions[index]->getDevice();
    return true;
}

void PluginImpl::closeSessions()
{
    // Destroys the sessions newest first, an order that clear() would not promise.
    while (!sessions.empty())
        sessions.pop_back();
}
