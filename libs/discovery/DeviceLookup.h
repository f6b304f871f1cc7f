#pragma once

#include "Device.h"
#include "Namespaces.h"

#include <stop_token>

namespace upnp
{

inline constexpr std::size_t maxIconsPerDevice = 16;

/** Fetches and reads the description behind an SSDP location; the result has no USN and no icon images yet.

    Blocks until that is done or a stop is requested. Throws a std::exception that says why there is no device.
*/
KavriIODevice find_kavriio_device(const std::string& location, const Namespaces& namespaces, std::stop_token stop = {});

/** Fetches the images of the device's first icons, and throws when one does not arrive. An icon is left out when its
    image is empty, or when its url or type holds control characters, which could add lines to the request.
*/
std::vector<DeviceIcon> fetchIcons(const KavriIODevice& device, std::stop_token stop = {});

} // namespace upnp
