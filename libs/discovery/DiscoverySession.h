#pragma once

#include "CallbackRegistry.h"
#include "Session.h"
#include "Ssdp.h"

#include <functional>

namespace upnp
{

using NotificationCallback =
    std::function<void(NotificationType kind, std::string location, std::string usn, std::string target)>;

/** Listens on the SSDP port and hands every answer and announcement to its callbacks, on a thread of its own.

    A callback must not register a callback, drop a token or destroy the session. What it throws is discarded.
*/
class DiscoverySession : public Session
{
public:
    using CallbackToken = CallbackRegistry<NotificationCallback>::CallbackToken;

    /** Throws a std::system_error that names the step at which setting up the socket failed. */
    DiscoverySession();
    ~DiscoverySession() override;

    /** Any thread. Drop the token before the session. */
    [[nodiscard]] std::shared_ptr<CallbackToken> registerCallback(NotificationCallback callback);

private:
    class SsdpSocket;
    friend void do_search(Session&, const std::string&, const std::string&);

    void deliver(std::string_view datagram);

    CallbackRegistry<NotificationCallback> callbacks;
    std::unique_ptr<SsdpSocket> socket;
};

/** Sends one search, from any thread. Throws std::system_error when that fails, and std::bad_cast unless the session
    is a DiscoverySession.
*/
void do_search(Session& session, const std::string& target, const std::string& userAgent);

} // namespace upnp
