#pragma once

#include <cstdint>
#include <string_view>

namespace kavri::ipc
{

/** h = 31 h + byte, over unsigned bytes. It names types and detects damage; it is no protection against forgery. */
constexpr std::int32_t hash31(std::string_view bytes)
{
    std::uint32_t hash = 0;
    for (const char byte : bytes)
        hash = 31 * hash + static_cast<unsigned char>(byte);
    return static_cast<std::int32_t>(hash);
}

} // namespace kavri::ipc
