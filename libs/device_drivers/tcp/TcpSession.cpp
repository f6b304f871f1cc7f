/*
 * Connects to a host and port, runs the handshake over the new connection and wraps the outcome in
 * a session. Ownership moves along the way: the dispatcher takes the connection, and the session
 * takes the dispatcher together with the description.
 */
#include "TcpSession.h"

#include "DeviceImpl.h"

#include "core/Log.h"
#include "device_drivers/DeviceSettings.h"
#include "device_protocol/KavriIODeviceManagers.h"

namespace
{

class LocalDeviceSession final : public DeviceSession
{
public:
    LocalDeviceSession(std::unique_ptr<kavriio::Dispatcher> deviceDispatcher, kavriio::DeviceDescription description,
                       const std::string& discoveredName, const juce::PropertySet& settings)
        : dispatcher(std::move(deviceDispatcher)), device(*dispatcher, std::move(description), discoveredName, settings)
    {
    }

    tonvale_io::Device2* getDevice() override { return &device; }

private:
    // Declared before the device, which is constructed with a reference to the dispatcher: members
    // are built in this order and destroyed in reverse.
    std::unique_ptr<kavriio::Dispatcher> dispatcher;
    DeviceImpl device;
};

std::unique_ptr<kavri::ipc::Connection> connectTo(const std::string& hostAndPort)
{
    // Created on the first call and kept for the rest of the process, so the process-wide reader
    // prefix is set here just once.
    static const auto managers = KavriIODeviceManagers::create();
    return managers->connect("TCP:" + kavri::ipc::textFromPeer(hostAndPort));
}

} // namespace

std::unique_ptr<DeviceSession> openKavriIODeviceSession(const std::string& host, int port,
                                                        const std::string& discoveredName,
                                                        const juce::PropertySet& settings)
{
    const auto address = host + ":" + std::to_string(port);
    KAVRI_LOG(debug, "Connecting to device @ '" << address << "'...");
    auto connection = connectTo(address);
    if (connection == nullptr)
    {
        KAVRI_LOG(warning, "Connection to device @ '" << address << "' failed");
        return nullptr;
    }

    KAVRI_LOG(debug, "Connected! Querying ProtocolInfo...");
    auto dispatcher = std::make_unique<kavriio::Dispatcher>(std::move(connection), kavriio::defaultEnvelopePrefix(),
                                                            device_settings::boundedWaits.get(settings));
    auto description = kavriio::shakeHands(*dispatcher);
    // Returning here destroys the dispatcher, and the connection with it.
    if (!description)
        return nullptr;
    return std::make_unique<LocalDeviceSession>(std::move(dispatcher), std::move(*description), discoveredName,
                                                settings);
}
