#include "upnp_kavriio.h"

#include "KavriIOSession.h"

struct c_session
{
    upnp::KavriIOSession session;
    std::shared_ptr<upnp::KavriIOSession::CallbackToken> token;
};

namespace
{

std::mutex registryLock;
std::map<upnp_kavriio_handle, std::unique_ptr<c_session>> registry;

void report(upnp_kavriio_callback callback, void* user, const upnp::Device& device)
{
    std::vector<upnp_kavriio_icon> icons;
    icons.reserve(device.icons.size());
    for (const auto& icon : device.icons)
        icons.push_back({icon.mimetype.c_str(), icon.width, icon.height, icon.data.data(),
                         static_cast<std::int32_t>(icon.data.size())});

    const upnp_kavriio_device record{.friendlyName = device.friendlyName.c_str(),
                                     .manufacturer = device.manufacturer.c_str(),
                                     .modelName = device.modelName.c_str(),
                                     .address = device.address.c_str(),
                                     .usn = device.usn.c_str(),
                                     .port = device.port,
                                     .apiVersion = device.apiVersion,
                                     .icons = icons.empty() ? nullptr : icons.data(),
                                     .iconCount = static_cast<std::int32_t>(icons.size())};
    callback(&record, user);
}

} // namespace

upnp_kavriio_handle upnp_kavriio_open_session(upnp_kavriio_callback callback, void* user)
{
    const std::scoped_lock lock(registryLock);
    auto opened = std::make_unique<c_session>();
    opened->token = opened->session.registerCallback(std::bind_front(report, callback, user));

    const auto handle = opened.get();
    registry.emplace(handle, std::move(opened));
    return handle;
}

void upnp_kavriio_search(upnp_kavriio_handle session, const char* target)
{
    const std::scoped_lock lock(registryLock);
    if (!registry.contains(session))
        return;

    try
    {
        upnp::do_search(session->session.getDiscovery(), target, {});
    }
    catch (const std::exception&)
    {
        // The caller searches again in a few seconds.
    }
}

void upnp_kavriio_close_session(upnp_kavriio_handle session)
{
    const std::scoped_lock lock(registryLock);
    registry.erase(session);
}
