#pragma once

#include "discovery/Device.h"

namespace ssdp_responder
{

/** The three ways in which a description names its API. */
enum class Form
{
    protocolPort, ///< The TCP device protocol; discovery reports no names for this form.
    features,     ///< The TCP device protocol.
    endpointPort  ///< The RPC service.
};

struct DeviceDescription
{
    Form form = Form::endpointPort;
    std::uint16_t port = 0; ///< Of the device API.
    std::string friendlyName = "Virtual device";
    std::string manufacturer = "Kavri";
    std::string modelName = "Virtual";
    std::vector<upnp::IconDescription> icons = {};
};

/** The UPnP description document, with the namespaces that devices use. */
std::string describe(const DeviceDescription& device);

} // namespace ssdp_responder
