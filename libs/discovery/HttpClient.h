#pragma once

#include "URLDetails.h"

#include <chrono>
#include <stop_token>

namespace upnp
{

inline constexpr std::chrono::milliseconds requestTimeout{5000};

/** Fetches a small document over HTTP/1.0, on the calling thread, and returns its bytes. An empty `accept` asks for
   XML.

    Whatever keeps a whole answer of status 200 from arriving in time is logged with the label and thrown as
    "request timed out"; a stop request ends the wait in the same way, without the log line. A host that is no IPv4
    address throws std::system_error, and control characters in the path or in `accept` std::invalid_argument.
*/
std::string read_url(const utility::URLDetails& url, const std::string& accept, const std::string& logLabel,
                     std::stop_token stop = {}, std::chrono::milliseconds timeout = requestTimeout);

} // namespace upnp
