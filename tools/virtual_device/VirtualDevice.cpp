/*
 * Puts the device together: the options are checked, the processor is made from them, and a TCP or
 * RPC front is opened on top of it. If asked to, the device also announces itself over SSDP and
 * serves the description that the announcement points to.
 */
#include "VirtualDevice.h"

#include "Require.h"
#include "rpc/RpcFront.h"
#include "tcp/TcpFront.h"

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
    // Each condition states what must hold, so a NaN is refused too. The texts repeat the limits
    // as literals and have to change together with the constants.
    require(options.outputs <= mostOutputs, "The device has at most 64 outputs");
    require(options.cascades == 1 || options.cascades == 2, "There are 1 or 2 cascades");
    require(options.speed >= 1, "The speed is at least 1");
    require(options.noiseDb <= 0, "The noise is at most 0 dB");
    require(options.latencyMs >= 0 && options.latencyMs <= longestLatencyMs, "The latency is 0 to 10000 ms");
    require(options.sweepSeconds > 0 && options.sweepSeconds <= longestSweepSeconds, "A sweep lasts up to 20 s");
    require(options.port >= 0 && options.port <= UINT16_MAX, "There is no such port");
    return options;
}

bool speaksTcp(const Processor& processor)
{
    return processor.options.protocol == Protocol::tcp;
}

} // namespace

// Members are initialised in the order of their declaration, so the processor and the faults exist
// before the front receives them, and are destroyed after it. The protocol is read from the
// processor because the argument has been moved from.
VirtualDevice::VirtualDevice(Options options)
    : processor(checked(std::move(options))),
      front(speaksTcp(processor) ? openTcpFront(processor, faults) : openRpcFront(processor, faults))
{
    // Comes last because the description contains the port, which the front supplies.
    if (processor.options.announced)
        announce();
}

void VirtualDevice::announce()
{
    const auto form = speaksTcp(processor) ? ssdp_responder::Form::features : ssdp_responder::Form::endpointPort;
    descriptionServer.emplace();
    descriptionServer->serve(descriptionPath, ssdp_responder::describe({.form = form,
                                                                        .port = port(),
                                                                        .friendlyName = processor.options.name,
                                                                        .manufacturer = manufacturerName,
                                                                        .modelName = modelName}));
    // The server must already be serving, since the responder advertises its location. The fresh
    // UUID makes every started device a distinct one to those who search.
    responder.emplace(descriptionServer->location(descriptionPath),
                      "uuid:" + juce::Uuid().toDashedString().toStdString());
    responder->announce();
}

void VirtualDevice::writeAddressTo(juce::PropertySet& deviceSettings) const
{
    device_settings::enableIpOverride.set(true, deviceSettings);
    // The loopback address only works for a program on the same machine.
    device_settings::deviceAddress.set("TCP:127.0.0.1:" + juce::String(port()), deviceSettings);
    device_settings::apiVersion.set(speaksTcp(processor) ? "1" : "2", deviceSettings);
}

} // namespace virtual_device
