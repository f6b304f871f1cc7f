#pragma once

#include <map>
#include <string>
#include <string_view>

namespace upnp
{

/** Values by their names in upper case. */
using Headers = std::map<std::string, std::string>;

/** The "name: value" lines of an SSDP or HTTP message. A line counts only when a line feed ends it, and of two
    lines with one name the first counts.
*/
Headers parseHeaders(std::string_view message);

/** These know only ASCII, whatever the locale. */
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool hasControlCharacters(std::string_view text);

} // namespace upnp
