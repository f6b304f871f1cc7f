/*
 * Carries out the operations on a shared project: looking up and editing channel entries, deriving
 * the processing rates, and loading and saving. readDeviceTopology supplies both the topology and
 * the filter rates, from which getProcessingSampleRates works out where filters are computed. The
 * lock is recursive because some of these methods call others that take it again.
 */
#include "model/KavriDocument.h"

#include "core/Features.h"
#include "model/MapKeys.h"
#include "model/files/ProjectFile.h"
#include "model/files/ProjectRepairs.h"

#include <set>

namespace kavri
{

KavriDocument::KavriDocument()
    : FileBasedDocument("kprj", "*.kprj", "Choose file to open...", "Save file as..."),
      title(features::defaultProjectTitle.get())
{
}

void KavriDocument::setChannelOutput(unsigned channel, unsigned output, const juce::String& name)
{
    const juce::ScopedLock guard(lock);
    auto& info = chinfomap[channel];
    info.output = output;
    if (name.isNotEmpty())
        info.name = name.toStdString();
    // Set without comparing old and new values, unlike set().
    modified = true;
}

KavriDocument::target_info_type KavriDocument::getChannelInfo(unsigned channel) const
{
    const juce::ScopedLock guard(lock);
    const auto found = chinfomap.find(channel);
    return found == chinfomap.end() ? target_info_type{} : found->second;
}

unsigned KavriDocument::getOutputOf(unsigned channel) const
{
    const juce::ScopedLock guard(lock);
    return chinfomap.contains(channel) ? chinfomap.at(channel).output : channel;
}

std::vector<unsigned> KavriDocument::getMeasurementIds() const
{
    const juce::ScopedLock guard(lock);
    return keysOf(measurements);
}

ChannelData::Ptr KavriDocument::findChannelData(unsigned channel) const
{
    const juce::ScopedLock guard(lock);
    const auto found = chdata.find(channel);
    // The caller shares ownership, so the data outlives a removeChannelData on another thread.
    return found == chdata.end() ? nullptr : found->second;
}

void KavriDocument::removeChannelData(unsigned channel)
{
    const juce::ScopedLock guard(lock);
    chdata.erase(channel);
    modified = true;
}

ChannelFilters::Ptr KavriDocument::getChannelFilters(unsigned channel)
{
    const juce::ScopedLock guard(lock);
    // Creating the empty set does not mark the document modified.
    auto& entry = chfilters[channel];
    if (entry == nullptr)
        entry = new ChannelFilters;
    return entry;
}

void KavriDocument::setChannelTarget(unsigned channel, const kavritoolbox::targetParamS& target)
{
    const juce::ScopedLock guard(lock);
    chtargets[channel] = target;
    modified = true;
}

void KavriDocument::clearChannelData()
{
    const juce::ScopedLock guard(lock);
    const auto clear = [this](auto& map)
    {
        // Clearing a map that is already empty is no change, and an earlier change stays recorded.
        modified |= !map.empty();
        map.clear();
    };

    clear(chtargets);
    clear(measurements);
    clear(chdata);
    clear(chfilters);
    clear(chinfomap);
    channelconfig = {};
}

std::vector<unsigned> KavriDocument::getProcessingSampleRates() const
{
    constexpr unsigned highestProcessingRateHz = 96000;

    const juce::ScopedLock guard(lock);
    std::set<unsigned> rates;
    for (auto rate : filterSampleRates)
    {
        const auto subSampling = getTopologyValue(topology_names::fiir, rate, topology_keys::subSampling, 1);
        // The lookup gives -1 for a rate that FIIR lacks and 0 for a value that is not a number;
        // raising both to 1 avoids a division by zero and a wrapped divisor.
        rate /= static_cast<unsigned>(std::max(subSampling, 1));
        // With no sub-sampling, 192000 becomes 96000 and 176400 becomes 88200. If 96000 is also in
        // the list, the set merges the two.
        while (rate > highestProcessingRateHz)
            rate /= 2;
        rates.insert(rate);
    }
    return {rates.begin(), rates.end()};
}

void KavriDocument::readDeviceTopology(const juce::String& deviceName, const tonvale_io::Device& device)
{
    auto answers = queryTopology(deviceName, device);

    // One lock spans both updates, so nobody holding it sees the new topology beside the old
    // rates.
    const juce::ScopedLock guard(lock);
    topology = std::move(answers);
    set(filterSampleRates, sampleRatesOf(topology));
}

int KavriDocument::getTopologyValue(const char* topologyName, unsigned sampleRate, const juce::String& key,
                                    int defaultValue) const
{
    const juce::ScopedLock guard(lock);
    const auto rates = topology.find(topologyName);
    if (rates == topology.end() || !rates->second.contains(sampleRate))
        return -1;
    // The default goes in as text because the values are strings; whichever is found is then
    // parsed as an integer.
    return rates->second.at(sampleRate).getValue(key, juce::String(defaultValue)).getIntValue();
}

juce::Result KavriDocument::loadDocumentWithProgress(const juce::File& file, IProgressCallback* progress)
{
    auto result = readProjectFile(file, *this, progress);
    if (result.wasOk())
    {
        // Skipped after a failed read, since that document is to be discarded anyway.
        repairPlayRate(*this);
        repairGroupOrder(channelconfig.groups);
    }
    return result;
}

juce::Result KavriDocument::saveDocumentWithProgress(const juce::File& file, IProgressCallback* progress)
{
    // Held from the write until the flag is cleared. Otherwise an edit made on another thread in
    // between would be marked as saved without being in the file.
    const juce::ScopedLock guard(lock);
    auto result = writeProjectFile(file, *this, progress);
    if (result.wasOk())
        modified = false;
    return result;
}

juce::Result KavriDocument::loadDocument(const juce::File& file)
{
    return readProjectFile(file, *this, nullptr);
}

juce::Result KavriDocument::saveDocument(const juce::File& file)
{
    return saveDocumentWithProgress(file, nullptr);
}

juce::String KavriDocument::getDocumentTitle()
{
    const juce::ScopedLock guard(lock);
    return title;
}

} // namespace kavri
