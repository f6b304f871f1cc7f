#pragma once

#include "client.h"

#include "filter_sets/topology/IFIRSource.h"

namespace kavri::topology
{

/** Takes the fraction done and a message, which may be empty. True cancels, except while the cells are being sent. */
using DownloadProgress = std::function<bool(float, const juce::String&)>;

/** Sends the source's filters to the cells of a slot, each in the form that its cell takes, and has the slot committed.

    Every failure throws a std::exception with a text for the user, and leaves the transfer unfinished on the device.
    The fall-back is the number of cascades for the dual-rate cells that name none.
*/
void downloadFilterToEndpoint(const kio::client::client& client, unsigned slot, const juce::String& name,
                              const juce::String& filterTypeName, IFIRSource& source, const DownloadProgress& progress,
                              const juce::PropertySet& settings, int fallbackCascades);

} // namespace kavri::topology
