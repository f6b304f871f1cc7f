#pragma once

namespace upnp
{

/** Something that listens to the network for as long as it lives. */
class Session
{
public:
    Session() = default;
    virtual ~Session() = default;

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

} // namespace upnp
