#pragma once

#include <string>

namespace upnp
{

/** The XML namespaces by which a description tells which API its device speaks. */
struct Namespaces
{
    std::string protocol; ///< Of the port element of generation 1.
    std::string endpoint; ///< Of the port element of generation 2.
    std::string features; ///< Of the features element of generation 1.

    static Namespaces fromSettings();
};

} // namespace upnp
