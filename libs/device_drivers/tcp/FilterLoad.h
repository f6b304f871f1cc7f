#pragma once

#include "device_protocol/kavriio.pb.h"
#include "filter_sets/FilterSetsImpl.h"

namespace kavriio
{

/** A filter set in the form in which one device takes it. */
struct FilterLoad
{
    struct Channel
    {
        FilterChannel message;
        float originalGainDb;
    };

    struct Rate
    {
        unsigned sampleRate;
        std::vector<unsigned> channels; ///< In the order of the data, which is that of the device's configuration.
        juce::MemoryBlock data;
    };

    Filter filter;
    std::vector<Channel> channels; ///< In the set's order.
    std::vector<Rate> rates;
};

/** Does all the computing of a download, so that the device never waits for it.

    Throws std::runtime_error, with a text for the user, when the device cannot take the set.
*/
FilterLoad prepareFilterLoad(FilterSetsImpl& set, const Unit::Device& device, const TopologyInfo& topologyInfo,
                             const juce::PropertySet& settings);

} // namespace kavriio
