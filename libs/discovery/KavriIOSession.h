#pragma once

#include "Device.h"
#include "DiscoverySession.h"
#include "Namespaces.h"

#include <condition_variable>
#include <future>
#include <list>
#include <thread>

namespace upnp
{

using DeviceCallback = std::function<void(const Device&)>;

/** Looks up every device that answers a search or announces itself, and hands those that are ours to its callbacks.

    A device is reported each time that it is heard. The callbacks run on one worker thread, and must not register a
    callback, drop a token or destroy the session. Destruction abandons the lookups in flight.
*/
class KavriIOSession : public Session
{
public:
    using CallbackToken = CallbackRegistry<DeviceCallback>::CallbackToken;

    /** Notifications beyond these are dropped; the next search brings them back. The second limit keeps one
        talkative device from crowding out the others.
    */
    static constexpr std::size_t maxLookups = 64;
    static constexpr std::ptrdiff_t maxLookupsPerLocation = 4;

    /** Throws like DiscoverySession. */
    explicit KavriIOSession(Namespaces deviceNamespaces = Namespaces::fromSettings());

    /** Any thread. Drop the token before the session. */
    [[nodiscard]] std::shared_ptr<CallbackToken> registerCallback(DeviceCallback callback);

    /** For do_search. */
    DiscoverySession& getDiscovery() { return discovery; }

private:
    struct Lookup
    {
        std::string location;
        bool finished = false;
        std::future<Device> result; ///< Last, because its destructor waits for the thread that uses the others.
    };

    void handleNotification(NotificationType kind, const std::string& location, const std::string& usn,
                            const std::string& target);
    void startLookup(const std::string& location, const std::string& usn);
    Device runLookup(Lookup& lookup, const std::string& usn, std::stop_token stop);
    void markFinished(Lookup& lookup);

    void work(std::stop_token stop);
    std::optional<std::future<Device>> waitForFinishedLookup(std::stop_token stop);
    void deliver(const Device& device);

    // Destroyed from the bottom up: no new lookups, then no deliveries, then the lookups, which the worker's stop ends.
    const Namespaces namespaces;
    DiscoverySession discovery;
    CallbackRegistry<DeviceCallback> callbacks;
    std::mutex queueLock;
    std::condition_variable_any lookupFinished;
    std::list<Lookup> queue;
    std::jthread worker;
    std::shared_ptr<DiscoverySession::CallbackToken> discoveryToken;
};

} // namespace upnp
