/*
 * Reads a device's outputs, slots, filter sets and filters in one pass into plain data. The
 * outputs come first, because each filter is given its stripe by looking up its channel among
 * them. An exception ends the pass and becomes the failure text.
 */
#include "DeviceContents.h"

#include "audio/AudioManager.h"

namespace
{

juce::String tooltipOf(const juce::String& name, const char* detail)
{
    return deviceText(detail).isEmpty() ? name : name + ":\n" + deviceText(detail);
}

DeviceContents::SetInfo describe(tonvale_io::FilterSet& set, unsigned slot, std::map<int, int>& stripes)
{
    const auto setName = deviceText(set.getName());
    DeviceContents::SetInfo info{&set, slot, setName, tooltipOf(setName, set.getTechnology()), {}};

    // The number of filters read so far is also the next index to ask for.
    for (tonvale_io::Filter* filter = nullptr; set.getFilter(static_cast<unsigned>(info.filters.size()), &filter);)
    {
        const auto name = deviceText(filter->getName());
        // A channel that is not among the listed outputs is entered here as 0, the first stripe.
        info.filters.push_back({name, tooltipOf(name, filter->getDescription()), stripes[filter->getChannel()]});
    }
    return info;
}

} // namespace

DeviceContents::DeviceContents(const DeviceEntry& entry)
{
    try
    {
        std::map<int, int> stripes;
        for (const auto& info : AudioManager::listOutputs(entry, true, entry.getNumOutputChannels()))
        {
            // The size before the name is added is its position: outputs 4 and 5 get stripes 0 and
            // 1.
            stripes[info.index] = channelNames.size();
            channelNames.add(info.name);
        }

        slotCount = entry.device->getNumSlots();
        // A device that reports no slots is still asked once, as slot 0, while slotCount stays 0.
        for (unsigned slot = 0; slot < std::max(slotCount, 1u); ++slot)
        {
            tonvale_io::FilterSet* set = nullptr;
            // Sets without filters are left out.
            for (unsigned index = 0; entry.device->getFilterSet(slot, index, &set); ++index)
                if (auto info = describe(*set, slot, stripes); !info.filters.empty())
                    sets.push_back(std::move(info));
        }
    }
    catch (const std::exception& exception)
    {
        failure = deviceText(exception.what());
    }
}
