#include "VirtualDevice.h"

#include "rpc/RpcFront.h"

#include "device_drivers/DeviceSettings.h"
#include "ssdp_responder/DeviceDescription.h"

namespace virtual_device
{
namespace
{

constexpr unsigned mostOutputs = 64;
constexpr double longestLatencyMs = 10'000;
constexpr double longestSweepSeconds = 20;
constexpr auto descriptionPath = "/description.xml";

Options checked(Options options)
{
    const auto require = [](bool holds, const char* text)
    {
        if (!holds)
            throw std::invalid_argument(text);
    };
    require(options.outputs <= mostOutputs, "The device has at most 64 outputs");
    require(options.cascades == 1 || options.cascades == 2, "There are 1 or 2 cascades");
    require(options.speed >= 1, "The speed is at least 1");
    require(options.noiseDb <= 0, "The noise is at most 0 dB");
    require(options.latencyMs >= 0 && options.latencyMs <= longestLatencyMs, "The latency is 0 to 10000 ms");
    require(options.sweepSeconds > 0 && options.sweepSeconds <= longestSweepSeconds, "A sweep lasts up to 20 s");
    require(options.port >= 0 && options.port <= UINT16_MAX, "There is no such port");
    return options;
}

} // namespace

VirtualDevice::VirtualDevice(Options options)
    : processor(checked(std::move(options))), front(openRpcFront(processor, faults))
{
    if (processor.options.announced)
        announce();
}

void VirtualDevice::announce()
{
    descriptionServer.emplace();
    descriptionServer->serve(descriptionPath, ssdp_responder::describe({.form = ssdp_responder::Form::endpointPort,
                                                                        .port = port(),
                                                                        .friendlyName = processor.options.name,
                                                                        .manufacturer = manufacturerName,
                                                                        .modelName = modelName}));
    responder.emplace(descriptionServer->location(descriptionPath),
                      "uuid:" + juce::Uuid().toDashedString().toStdString());
    responder->announce();
}

void VirtualDevice::writeAddressTo(juce::PropertySet& deviceSettings) const
{
    device_settings::enableIpOverride.set(true, deviceSettings);
    device_settings::deviceAddress.set("TCP:127.0.0.1:" + juce::String(port()), deviceSettings);
    device_settings::apiVersion.set("2", deviceSettings);
}

} // namespace virtual_device
