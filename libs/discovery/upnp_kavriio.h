#pragma once

#include <cstdint>

// The face of the discovery library: open a session, search through it, close it. Any thread.

struct upnp_kavriio_icon
{
    const char* mimetype;
    std::int32_t width;
    std::int32_t height;
    const char* data; ///< The image; not terminated.
    std::int32_t size;
};

/** Every pointer is valid only during the callback. */
struct upnp_kavriio_device
{
    const char* friendlyName;
    const char* manufacturer;
    const char* modelName;
    const char* address;
    const char* usn;
    std::uint16_t port;
    std::int32_t apiVersion;        ///< 1 for the TCP device protocol, 2 for the RPC service.
    const upnp_kavriio_icon* icons; ///< Null when there are none.
    std::int32_t iconCount;
};

/** Runs on the session's worker thread each time that a device is heard. It must call none of the functions below. */
using upnp_kavriio_callback = void (*)(const upnp_kavriio_device* device, void* user);

struct c_session;
using upnp_kavriio_handle = c_session*;

/** Starts listening. Throws std::system_error when the socket cannot be set up. */
[[nodiscard]] upnp_kavriio_handle upnp_kavriio_open_session(upnp_kavriio_callback callback, void* user);

/** Sends one search, which devices answer within 4 s. An unknown handle and a failure to send are ignored. */
void upnp_kavriio_search(upnp_kavriio_handle session, const char* target);

/** No callback runs after this returns. An unknown handle is ignored. */
void upnp_kavriio_close_session(upnp_kavriio_handle session);
