#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace kavri::drivers
{

inline constexpr int tcpApiVersion = 1;
inline constexpr int rpcApiVersion = 2;

/** A device that has yet to be opened. */
struct DeviceRecord
{
    int apiVersion = 0;
    std::string host;
    int port = 0;
    std::string name; ///< As discovery reported it; may be empty.
};

/** The device that the settings name in place of a search. A malformed address is logged and counts as none. */
std::optional<DeviceRecord> findConfiguredDevice(const juce::PropertySet& settings);

/** Every device that is heard by SSDP within "UPnPTimeout", for which the call blocks; ordered by address and port. */
std::vector<DeviceRecord> searchNetwork(const juce::PropertySet& settings);

} // namespace kavri::drivers
