#include "Ssdp.h"

#include "HeaderText.h"

namespace upnp
{
namespace
{

NotificationType kindOf(std::string_view subtype)
{
    if (subtype == "ssdp:alive")
        return NotificationType::Alive;
    if (subtype == "ssdp:byebye")
        return NotificationType::ByeBye;
    if (subtype == "ssdp:update")
        return NotificationType::Update;
    return NotificationType::Response;
}

} // namespace

std::optional<Notification> parseNotification(std::string_view datagram)
{
    auto headers = parseHeaders(datagram);
    const auto* targetName = headers.contains("ST") ? "ST" : "NT";
    if (!headers.contains("LOCATION") || !headers.contains("USN") || !headers.contains(targetName))
        return std::nullopt;

    return Notification{kindOf(headers["NTS"]), headers["LOCATION"], headers["USN"], headers[targetName]};
}

bool isSearch(std::string_view datagram)
{
    return datagram.starts_with("M-SEARCH");
}

std::string composeSearch(const std::string& target, const std::string& userAgent)
{
    std::string request = "M-SEARCH * HTTP/1.1\r\n";
    request += std::string("HOST:") + ssdpGroup + ":" + std::to_string(ssdpPort) + "\r\n";
    request += "MAN:\"ssdp:discover\"\r\n";
    request += "MX:4\r\n";
    request += "ST:" + target + "\r\n";
    if (!userAgent.empty())
        request += "USER-AGENT: " + userAgent + "\r\n";
    return request + "\r\n";
}

} // namespace upnp
