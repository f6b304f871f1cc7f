#pragma once

#include <juce_core/juce_core.h>

namespace kavri::ipc
{

/** An IPv4 address and a port. */
struct Endpoint
{
    juce::IPAddress address;
    std::int32_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

/** The socket layer would wrap a larger number round to some other port. */
constexpr bool isValidPort(std::int64_t port)
{
    return port >= 1 && port <= 65535;
}

} // namespace kavri::ipc
