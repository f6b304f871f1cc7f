#pragma once

#include "URLDetails.h"

#include <vector>

namespace upnp
{

struct DeviceIcon
{
    std::string mimetype;
    std::string data;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/** An audio processor that was found on the network. */
struct Device
{
    std::string friendlyName;
    std::string manufacturer;
    std::string modelName;
    std::string address;
    std::string usn;
    std::uint16_t port = 0;      ///< Of the device API, not of the description.
    std::int32_t apiVersion = 0; ///< 1 for the TCP device protocol, 2 for the RPC service.
    std::vector<DeviceIcon> icons;
};

struct IconDescription
{
    std::string url;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string mimetype;
};

/** A device with what is needed to fetch its icons. */
struct KavriIODevice : Device
{
    utility::URLDetails descriptionLocation;
    std::vector<IconDescription> iconDescriptions;
};

} // namespace upnp
