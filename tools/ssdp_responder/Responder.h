#pragma once

#include <memory>
#include <string>

namespace ssdp_responder
{

/** A device's voice on SSDP: while it lives, it answers the searches for its target and for "ssdp:all".

    Several can run on one host, also beside the program that searches.

    @code
    DescriptionServer server;
    server.serve("/description.xml", describe({.form = Form::endpointPort, .port = servicePort}));
    Responder responder(server.location("/description.xml"), "uuid:living-room");
    @endcode
*/
class Responder
{
public:
    /** Throws std::system_error when the host has no route for multicast. */
    Responder(const std::string& location, const std::string& usn, std::string target = "upnp:rootdevice");
    ~Responder();

    /** Multicasts one NOTIFY, from any thread. */
    void announce(const std::string& subtype = "ssdp:alive") const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/** Sends any bytes to everyone who listens to SSDP. */
void multicast(const std::string& datagram);

} // namespace ssdp_responder
