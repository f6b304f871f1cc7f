#pragma once

#include "Device.h"
#include "Namespaces.h"

namespace upnp
{

/** Reads the names, the port, the API generation and the icon descriptions from a device description.

    Throws a std::exception that says why the document describes none of our devices. The location is for the log.
*/
KavriIODevice readDescription(std::string_view document, const Namespaces& namespaces, const std::string& location);

} // namespace upnp
