/*
 * Turns a filter set into the messages and data blocks that one device takes. prepareFilterLoad
 * first makes sure that there is an output channel for each filter, then has buildRates compute
 * one block for each supported sample rate. The Filter message carries the total size of those
 * blocks, so the rates must exist before it does. The channel messages come last, with gains
 * shifted by what findCompensation derives from the settings.
 */
#include "FilterLoad.h"

#include "core/Log.h"
#include "device_drivers/DeviceSettings.h"
#include "filter_sets/FIIRSourceImpl.h"
#include "filter_sets/KeyValuePairs.h"
#include "filter_sets/TextValues.h"
#include "filter_sets/topology/TopologyFactories.h"
#include "transport/EventFields.h"

namespace kavriio
{
namespace
{

using Configuration = Unit::Device::Configuration;
using kavri::ipc::textFromPeer;

constexpr int longestNameCharacters = 32;

[[noreturn]] void fail(const juce::String& text)
{
    throw std::runtime_error(text.toStdString());
}

/** Each of the configuration's channels, once for every filter on it. */
std::vector<unsigned> collectFilteredChannels(const FilterSetsImpl& set, const Configuration& configuration)
{
    std::vector<unsigned> channels;
    // The outer loop runs over the configuration, which gives the result its order: channels 0 and
    // 1 with filters on 1, 0 and 1 yield 0, 1, 1.
    for (const unsigned channel : configuration.channels())
        for (const auto& filter : set.getFilters())
            if (std::cmp_equal(filter->getChannel(), channel))
                channels.push_back(channel);
    return channels;
}

FilterLoad::Rate buildRate(FilterSetsImpl& set, const Configuration& configuration,
                           const TopologyInfo::TopologyEntry& entry, const juce::PropertySet& settings)
{
    FilterLoad::Rate rate{entry.samplerate(), collectFilteredChannels(set, configuration), {}};
    // A configuration without a single filtered channel ends the whole load, not just this rate.
    if (rate.channels.empty())
        fail("No supported filters");

    const auto name = textFromPeer(entry.name());
    const auto topology = kavri::topology::createTopology(name);
    if (topology == nullptr)
        fail("Topology " + name + " not supported");

    const auto source = FIIRSourceImpl::create(set, rate.channels, static_cast<int>(rate.sampleRate));
    const auto parameters = parseKeyValuePairs(textFromPeer(entry.information()));
    if (const auto result = topology->build(*source, parameters, rate.sampleRate, rate.data, settings); result.failed())
        fail(result.getErrorMessage());
    return rate;
}

/** A rate belongs to the first configuration and the first topology that name it. */
std::vector<FilterLoad::Rate> buildRates(FilterSetsImpl& set, const Unit::Device& device,
                                         const TopologyInfo& topologyInfo, const juce::PropertySet& settings)
{
    const auto& topologies = topologyInfo.topologies();
    std::vector<FilterLoad::Rate> rates;
    std::set<unsigned> seen;
    for (const auto& configuration : device.configurations())
        for (const unsigned sampleRate : configuration.samplerates())
        {
            // Only the first entry for a rate counts; if its name is empty, the rate is skipped
            // even when a later entry has one.
            const auto entry =
                std::find_if(topologies.begin(), topologies.end(),
                             [=](const auto& candidate) { return candidate.samplerate() == sampleRate; });
            // The insertion comes first, so a rate counts as seen even when it gets no data. With
            // one configuration at 48000 and 96000 and another at 48000, the second 48000 adds
            // nothing and the channels of the first are kept.
            if (seen.insert(sampleRate).second && entry != topologies.end() && !entry->name().empty())
                rates.push_back(buildRate(set, configuration, *entry, settings));
        }
    return rates;
}

Filter fillFilterMessage(const FilterSetsImpl& set, const std::vector<FilterLoad::Rate>& rates)
{
    const auto name = juce::String::fromUTF8(set.getName());
    if (name.length() > longestNameCharacters)
        KAVRI_LOG(info, "Truncating filter name to max 32 chars");

    Filter filter;
    filter.set_name(name.substring(0, longestNameCharacters).toStdString());
    filter.set_technology(set.getTechnology());
    filter.set_noofchannels(static_cast<unsigned>(set.getFilters().size()));
    // Blocks of 1000 and 500 bytes add up to 1500. Without rates the total stays 0, which
    // prepareFilterLoad takes as a failure.
    for (const auto& rate : rates)
        filter.set_totalnoofbytes(filter.totalnoofbytes() + static_cast<unsigned>(rate.data.getSize()));
    return filter;
}

float maxFilterGain(const FilterSetsImpl& set)
{
    // Starting from 0 keeps the result from going negative: maximum gains of -3 and -1 dB give 0.
    float largestDb = 0;
    for (const auto& filter : set.getFilters())
        largestDb = std::max(largestDb, filter->getMaxGain());
    return largestDb;
}

/** Filters cost headroom that outputs without them keep. These two amounts bring both to one level again. */
struct NoEqCompensation
{
    float raiseDb = 0;
    float cutDb = 0;
};

NoEqCompensation findCompensation(const FilterSetsImpl& set, const juce::PropertySet& settings)
{
    const auto& setting = device_settings::noEqCompensateLimits;
    const auto limits = juce::StringArray::fromTokens(setting.get(settings), ";", "");
    // Compensation needs the key to be present in the settings, so whatever get returns for a
    // missing key has no effect. A text without exactly two parts turns it off as well.
    if (!settings.containsKey(setting.key) || limits.size() != 2)
        return {};

    const float largestDb = maxFilterGain(set);
    // The second limit caps the raise and the cut covers the rest, so both add up to the largest
    // gain. With 9 dB and a limit of 6, channels with filters go up by 6 and the others down by 3.
    const float raiseDb = std::min(largestDb, static_cast<float>(kavri::leadingNumber(limits[1].toRawUTF8())));
    return {raiseDb, largestDb - raiseDb};
}

std::vector<FilterLoad::Channel> describeChannels(const FilterSetsImpl& set, const Unit::Device& device,
                                                  NoEqCompensation compensation)
{
    std::vector<FilterLoad::Channel> channels;
    for (const auto& filter : set.getFilters())
    {
        // The filter's place in the set, not its own channel number, selects the output. The index
        // is in range only because prepareFilterLoad has compared the counts.
        const auto position = static_cast<int>(channels.size());
        const bool noEq = device.outputchannels(position).noeq();

        FilterChannel message;
        message.set_channelindex(position);
        message.set_name(filter->getName());
        message.set_gain_db(filter->getGain() + (noEq ? -compensation.cutDb : compensation.raiseDb));
        message.set_delay_ms(filter->getDelay());
        message.set_maxgain_db(filter->getMaxGain());
        message.set_latency_ms(filter->getLatency());
        message.set_noeq(noEq);
        channels.push_back({std::move(message), filter->getGain()});
    }
    return channels;
}

} // namespace

FilterLoad prepareFilterLoad(FilterSetsImpl& set, const Unit::Device& device, const TopologyInfo& topologyInfo,
                             const juce::PropertySet& settings)
{
    if (std::ssize(set.getFilters()) > device.outputchannels_size())
        fail("More filters than output channels");

    auto rates = buildRates(set, device, topologyInfo, settings);
    auto filter = fillFilterMessage(set, rates);
    if (filter.totalnoofbytes() == 0)
        fail("No topology supported");
    return {std::move(filter), describeChannels(set, device, findCompensation(set, settings)), std::move(rates)};
}

} // namespace kavriio
