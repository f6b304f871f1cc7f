/*
 * Wraps an endpoint's driver in a session that owns it. The driver connects and reads the
 * description in its constructor, so a session exists only with a described device; a
 * std::exception from there becomes null.
 */
#include "EndpointSession.h"

#include "LocalDeviceImpl.h"

namespace
{

class LocalDeviceSession final : public DeviceSession
{
public:
    LocalDeviceSession(const std::string& host, unsigned port, const juce::PropertySet& settings)
        : device(host, port, settings)
    {
    }

    tonvale_io::Device2* getDevice() override { return &device; }

private:
    kio::driver::LocalDeviceImpl device;
};

} // namespace

std::unique_ptr<DeviceSession> openEndpointDeviceSession(const std::string& host, unsigned port,
                                                         const juce::PropertySet& settings)
{
    try
    {
        return std::make_unique<LocalDeviceSession>(host, port, settings);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}
