#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace upnp
{

inline constexpr auto ssdpGroup = "239.255.255.250";
inline constexpr std::uint16_t ssdpPort = 1900;

enum class NotificationType : std::int32_t
{
    Response,
    Alive,
    ByeBye,
    Update
};

/** An answer to a search, or a device's own announcement. */
struct Notification
{
    NotificationType kind;
    std::string location;
    std::string usn;
    std::string target;

    bool operator==(const Notification&) const = default;
};

/** Nothing when the datagram lacks its location, its unique service name or its target. */
std::optional<Notification> parseNotification(std::string_view datagram);

bool isSearch(std::string_view datagram);

/** The M-SEARCH request. An empty user agent is left out. */
std::string composeSearch(const std::string& target, const std::string& userAgent);

} // namespace upnp
