#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string_view>

namespace kavriio
{

struct DescribedDevice
{
    juce::String address; ///< "TCP:host:port"
    juce::String name;

    bool operator==(const DescribedDevice&) const = default;
};

/** Downloads and reads a UPnP device description. Blocks for up to a few seconds; any thread. */
std::optional<DescribedDevice> fetchDeviceDescription(const juce::String& location);

/** The device, when an "x_port" or "x_features" element gives it a port for this protocol. Its host is the location's.
 */
std::optional<DescribedDevice> readDeviceDescription(std::string_view document, const juce::String& location);

} // namespace kavriio
