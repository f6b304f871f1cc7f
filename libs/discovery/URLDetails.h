#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace utility
{

struct URLDetails
{
    std::string host; ///< An IPv4 address; names are never resolved.
    std::uint16_t port = 0;
    std::string path;

    bool operator==(const URLDetails&) const = default;
};

/** Reads "[http://]a.b.c.d:port[path]". Nothing for any other form, and for a path with control characters. */
std::optional<URLDetails> parseLocation(std::string_view location);

/** Nothing unless the whole text is a decimal number from 1 to 65535. */
std::optional<std::uint16_t> parsePort(std::string_view digits);

} // namespace utility
