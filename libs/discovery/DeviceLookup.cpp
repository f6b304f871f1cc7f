#include "DeviceLookup.h"

#include "Description.h"
#include "HeaderText.h"
#include "HttpClient.h"
#include "core/LogFacade.h"

#include <ranges>
#include <stdexcept>

namespace upnp
{

KavriIODevice find_kavriio_device(const std::string& location, const Namespaces& namespaces, std::stop_token stop)
{
    KAVRI_LOGF(trace, "Searching for kavriio @%s", location.c_str());
    const auto url = utility::parseLocation(location);
    if (!url)
        throw std::runtime_error("url malformed");

    const auto document = read_url(*url, {}, location, stop);
    if (document.empty())
    {
        KAVRI_LOGF(debug, "No content read from %s", location.c_str());
        throw std::runtime_error("read error: no content");
    }

    auto device = readDescription(document, namespaces, location);
    device.address = url->host;
    device.descriptionLocation = *url;
    return device;
}

std::vector<DeviceIcon> fetchIcons(const KavriIODevice& device, std::stop_token stop)
{
    const auto& server = device.descriptionLocation;
    std::vector<DeviceIcon> icons;
    for (const auto& icon : device.iconDescriptions | std::views::take(maxIconsPerDevice))
    {
        if (hasControlCharacters(icon.url) || hasControlCharacters(icon.mimetype))
            continue;

        auto image = read_url({server.host, server.port, icon.url}, icon.mimetype, server.host, stop);
        if (!image.empty())
            icons.push_back({icon.mimetype, std::move(image), icon.width, icon.height});
    }
    return icons;
}

} // namespace upnp
