/*
 * Stores and finds channel results under the measurement's own mutex, which protects the map but
 * not later use of a returned pointer.
 */
#include "model/MultiChannelMeasurement.h"

namespace kavri
{

void MultiChannelMeasurement::setChannelMeasurement(unsigned channel, std::unique_ptr<ChannelMeasurement> result)
{
    const juce::ScopedLock guard(mutex);
    channels[channel] = std::move(result);
}

ChannelMeasurement* MultiChannelMeasurement::findChannelMeasurement(unsigned channel) const
{
    const juce::ScopedLock guard(mutex);
    // Unlike operator[], find adds no null entry for an unknown channel.
    const auto found = channels.find(channel);
    return found == channels.end() ? nullptr : found->second.get();
}

} // namespace kavri
