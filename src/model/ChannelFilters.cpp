/*
 * Keeps one set of filters for each sample rate. The setters create a missing set through
 * getFilters, whereas findFilters leaves the map as it is.
 */
#include "model/ChannelFilters.h"

#include "model/MapKeys.h"

namespace kavri
{

FiltersForSampleRate& ChannelFilters::getFilters(unsigned sampleRate)
{
    // The index operator adds a null entry for a new rate, which is filled at once.
    auto& entry = filters[sampleRate];
    if (entry == nullptr)
        entry = new FiltersForSampleRate(sampleRate);
    return *entry;
}

// Returns null for an unknown rate; the map keeps its reference to the set.
FiltersForSampleRate* ChannelFilters::findFilters(unsigned sampleRate) const
{
    const auto found = filters.find(sampleRate);
    return found == filters.end() ? nullptr : found->second.get();
}

void ChannelFilters::setTimeCorrFIR(unsigned sampleRate, kavritoolbox::Vector<float> taps)
{
    getFilters(sampleRate).timeCorrFIR = std::move(taps);
}

void ChannelFilters::setMixedPhaseFIR(unsigned sampleRate, kavritoolbox::Vector<float> taps)
{
    getFilters(sampleRate).mixedPhaseFIR = std::move(taps);
}

void ChannelFilters::setMinPhaseFIR(unsigned sampleRate, kavritoolbox::Vector<float> taps)
{
    getFilters(sampleRate).minPhaseFIR = std::move(taps);
}

std::vector<unsigned> ChannelFilters::getSampleRates() const
{
    return keysOf(filters);
}

} // namespace kavri
