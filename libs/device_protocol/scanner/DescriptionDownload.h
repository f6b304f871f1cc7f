#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>

namespace kavriio
{

/** The body at an http location, or nothing (with a line in the log) unless the server answers with status 200.

    Any host on the network can name a location, so other schemes are refused and both size and time are limited.
*/
std::optional<std::string> downloadDescription(const juce::String& location);

} // namespace kavriio
