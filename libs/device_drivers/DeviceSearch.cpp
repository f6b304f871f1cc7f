/*
 * Finds network devices, either from a fixed address in the settings or by a repeated UPnP search
 * that blocks for a set time. During a search the discovery session reports each device to a
 * FoundDevices, which filters and collects them by address and port. The session is closed before
 * searchNetwork reads that collection, so the two threads never use it at once.
 */
#include "DeviceSearch.h"

#include "DeviceSettings.h"

#include "core/LogFacade.h"
#include "discovery/upnp_kavriio.h"
#include "filter_sets/TextValues.h"

namespace kavri::drivers
{
namespace
{

constexpr std::chrono::seconds searchPeriod{3};
constexpr std::string_view addressScheme = "TCP:";

/** Belongs to the discovery session's thread until that session is closed. */
struct FoundDevices
{
    static void add(const upnp_kavriio_device* device, void* self) { static_cast<FoundDevices*>(self)->add(*device); }

    void add(const upnp_kavriio_device& device)
    {
        KAVRI_LOGF(trace, "Device found: name=%s,ip=%s", device.friendlyName, device.address);
        if (device.apiVersion == tcpApiVersion && dropsOldVersion)
        {
            KAVRI_LOGF(trace, "Discarded due to being old KavriIO version");
            return;
        }
        // A device answers each repeated search, so the same address and port can arrive again;
        // the first record is kept.
        byAddress.try_emplace({device.address, device.port},
                              DeviceRecord{device.apiVersion, device.address, device.port, device.friendlyName});
    }

    bool dropsOldVersion;
    std::map<std::pair<std::string, int>, DeviceRecord> byAddress = {};
};

/** Datagrams get lost, so the search is repeated for as long as the window lasts. */
void listenFor(FoundDevices& found, const juce::String& target, std::chrono::milliseconds window)
{
    // Closes the session on every way out, including an exception, so that no callback can reach
    // the collection afterwards.
    const std::unique_ptr<c_session, void (*)(c_session*)> session(upnp_kavriio_open_session(FoundDevices::add, &found),
                                                                   upnp_kavriio_close_session);
    auto nextSearch = std::chrono::steady_clock::now();
    const auto end = nextSearch + window;
    // Search times count from the start, not from the end of the previous call. A window of 5000
    // ms searches at 0 and 3 seconds and ends at 5; even an empty window searches once.
    do
    {
        upnp_kavriio_search(session.get(), target.toRawUTF8());
        nextSearch += searchPeriod;
        std::this_thread::sleep_until(std::min(nextSearch, end));
    } while (nextSearch < end);
}

} // namespace

std::optional<DeviceRecord> findConfiguredDevice(const juce::PropertySet& settings)
{
    const auto address = device_settings::deviceAddress.get(settings).toStdString();
    const auto version = device_settings::apiVersion.get(settings);
    if (!device_settings::enableIpOverride.get(settings) || address.empty() || version.isEmpty())
        return std::nullopt;

    // "TCP:host:80" splits into "host" and 80. The last colon is used, so a host may contain
    // colons itself. In "TCP:host" the only colon belongs to the scheme, at index 3, which is
    // below 4 and so malformed.
    const auto lastColon = address.rfind(':');
    if (!address.starts_with(addressScheme) || lastColon < addressScheme.size())
    {
        KAVRI_LOGF(error, "Device setting malformed");
        return std::nullopt;
    }

    KAVRI_LOGF(info, "Device is specified as %s, skipping UPnP search", address.c_str());
    return DeviceRecord{.apiVersion = leadingInteger(version.toRawUTF8()),
                        .host = address.substr(addressScheme.size(), lastColon - addressScheme.size()),
                        .port = leadingInteger(address.c_str() + lastColon + 1),
                        .name = {}};
}

std::vector<DeviceRecord> searchNetwork(const juce::PropertySet& settings)
{
    FoundDevices found{device_settings::disableOldVersion.get(settings)};
    // A failure ends the search early, but the devices heard until then are still returned.
    try
    {
        listenFor(found, device_settings::searchTarget.get(settings),
                  std::chrono::milliseconds(device_settings::searchWindowMs.get(settings)));
    }
    catch (const std::system_error& failure)
    {
        KAVRI_LOGF(error, "The network cannot be searched: %s", failure.what());
    }

    std::vector<DeviceRecord> records;
    records.reserve(found.byAddress.size());
    for (auto& [address, record] : found.byAddress)
        records.push_back(std::move(record));
    return records;
}

} // namespace kavri::drivers
