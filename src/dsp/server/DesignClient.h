#pragma once

#include "DesignExchange.h"

namespace design_exchange
{

/** Posts the request to a server, and returns an answer that holds just the FIRs asked for.

    Throws std::runtime_error with a text for the user on a time-out, a bad status or a malformed answer.
*/
Answer askServer(const juce::String& address, const Request& request,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20));

} // namespace design_exchange
