#include "KavriIOSession.h"

#include "DeviceLookup.h"
#include "core/LogFacade.h"

#include <algorithm>

namespace upnp
{
namespace
{

template <typename Action>
void logFailureOf(const Action& action)
{
    try
    {
        action();
    }
    catch (const std::exception& failure)
    {
        KAVRI_LOGF(error, "upnp deque error: %s", failure.what());
    }
    catch (...)
    {
        KAVRI_LOGF(error, "upnp deque unkown error");
    }
}

} // namespace

KavriIOSession::KavriIOSession(Namespaces deviceNamespaces)
    : namespaces(std::move(deviceNamespaces)),
      worker(std::bind_front(&KavriIOSession::work, this)),
      discoveryToken(discovery.registerCallback(std::bind_front(&KavriIOSession::handleNotification, this)))
{
}

std::shared_ptr<KavriIOSession::CallbackToken> KavriIOSession::registerCallback(DeviceCallback callback)
{
    return callbacks.add(std::move(callback));
}

void KavriIOSession::handleNotification(NotificationType kind, const std::string& location, const std::string& usn,
                                        const std::string&)
{
    if (kind != NotificationType::Response && kind != NotificationType::Alive)
        return;

    try
    {
        startLookup(location, usn);
    }
    catch (const std::exception& failure)
    {
        KAVRI_LOGF(error, "upnp callback: %s", failure.what());
    }
}

void KavriIOSession::startLookup(const std::string& location, const std::string& usn)
{
    const std::scoped_lock lock(queueLock);
    if (queue.size() >= maxLookups || std::ranges::count(queue, location, &Lookup::location) >= maxLookupsPerLocation)
        return;

    // It joins the queue only once its thread exists.
    std::list<Lookup> started(1);
    auto& lookup = started.front();
    lookup.location = location;
    lookup.result = std::async(std::launch::async, &KavriIOSession::runLookup, this, std::ref(lookup), usn,
                               worker.get_stop_token());
    queue.splice(queue.end(), started);
}

Device KavriIOSession::runLookup(Lookup& lookup, const std::string& usn, std::stop_token stop)
{
    try
    {
        auto device = find_kavriio_device(lookup.location, namespaces, stop);
        device.usn = usn;
        device.icons = fetchIcons(device, stop);
        markFinished(lookup);
        return device;
    }
    catch (...)
    {
        markFinished(lookup);
        throw;
    }
}

void KavriIOSession::markFinished(Lookup& lookup)
{
    const std::scoped_lock lock(queueLock);
    lookup.finished = true;
    lookupFinished.notify_one();
}

void KavriIOSession::work(std::stop_token stop)
{
    while (auto result = waitForFinishedLookup(stop))
        logFailureOf([&] { deliver(result->get()); });
}

std::optional<std::future<Device>> KavriIOSession::waitForFinishedLookup(std::stop_token stop)
{
    std::unique_lock lock(queueLock);
    lookupFinished.wait(lock, stop, [this] { return std::ranges::any_of(queue, &Lookup::finished); });
    if (stop.stop_requested())
        return std::nullopt;

    const auto lookup = std::ranges::find_if(queue, &Lookup::finished);
    auto result = std::move(lookup->result);
    queue.erase(lookup);
    return result;
}

void KavriIOSession::deliver(const Device& device)
{
    callbacks.forEach([&](const DeviceCallback& callback) { logFailureOf([&] { callback(device); }); });
}

} // namespace upnp
