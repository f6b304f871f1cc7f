#pragma once

#include <cstdint>

namespace virtual_device
{

inline constexpr const char* manufacturerName = "Kavri";
inline constexpr const char* modelName = "Virtual";
inline constexpr const char* serialNumber = "VD-0001";

/** A protocol's server, through which the network reaches a Processor. It listens on every interface while it lives. */
class Front
{
public:
    virtual ~Front() = default;

    virtual std::uint16_t port() const = 0;
};

} // namespace virtual_device
