/*
 * Turns a device's outputs into project channels and channel groups. Grouping works on bit masks,
 * in which bit n stands for the output at position n of the layout; masksToChannelLists() converts
 * them at the end to lists that count channels from 1. Groups named by the device take precedence,
 * and names are compared only when the device names too few.
 */
#include "SpeakerLayout.h"

#include "audio/AudioManager.h"

#include <ranges>

namespace
{

using MasksById = std::map<int, juce::BigInteger>;

MasksById groupsNamedByDevice(const SpeakerLayout& layout)
{
    MasksById groups;
    for (int channel = 0; const auto& info : layout)
    {
        // A negative id means that the device puts the channel in no group. Ids 7, 7, -1 and 9
        // give bits 0 and 1 under 7, and bit 3 under 9.
        if (info.groupId >= 0)
            groups[info.groupId].setBit(channel);
        ++channel;
    }
    return groups;
}

kavri::ChannelGroups toLists(const SpeakerLayout& layout, const MasksById& groups)
{
    // Only the order of the ids survives: groups 7 and 9 become lists 0 and 1.
    const auto masks = std::views::values(groups);
    return masksToChannelLists(static_cast<unsigned>(layout.size()), std::vector(masks.begin(), masks.end()));
}

/** The first later channel whose name is this one's with `left` exchanged for `right`. */
std::optional<int> findPartner(const SpeakerLayout& layout, int channel, const char* left, const char* right)
{
    const auto nameOf = [&](int index) { return layout[static_cast<size_t>(index)].name.toLowerCase(); };
    // Case is ignored, but the rest of the name has to match: "Front Left" finds "Front Right",
    // not "Rear Right". Only later channels are searched, so the left one has to come first.
    if (nameOf(channel).contains(left))
        for (int other = channel + 1; other < std::ssize(layout); ++other)
            if (nameOf(other) == nameOf(channel).replaceFirstOccurrenceOf(left, right))
                return other;
    return std::nullopt;
}

} // namespace

SpeakerLayout readSpeakerLayout(const DeviceEntry& entry, bool customSystem)
{
    return AudioManager::listOutputs(entry, customSystem, entry.getNumOutputChannels());
}

juce::String describeLayout(const SpeakerLayout& layout)
{
    const auto subwoofers = static_cast<unsigned>(std::ranges::count(layout, true, &OutputChannelInfo::isSubwoofer));
    return juce::String::formatted("%u.%u", static_cast<unsigned>(layout.size()) - subwoofers, subwoofers);
}

void storeChannels(kavri::KavriDocument& document, const SpeakerLayout& layout)
{
    const juce::ScopedLock locked(document.lock);
    for (unsigned channel = 0; channel < layout.size(); ++channel)
    {
        // Changing a copy of the channel's present info keeps its other fields. Channels beyond
        // the layout are not touched.
        auto info = document.getChannelInfo(channel);
        info.output = static_cast<unsigned>(layout[channel].index);
        info.isSubwoofer = layout[channel].isSubwoofer;
        info.isNoEq = layout[channel].isNoEq;
        document.set(document.chinfomap[channel], info);
    }
}

kavri::ChannelGroups groupAllChannels(const SpeakerLayout& layout)
{
    auto groups = groupsNamedByDevice(layout);
    if (groups.size() >= 2)
        return toLists(layout, groups);

    juce::BigInteger used;
    for (int channel = 0, id = 0; channel < std::ssize(layout); ++channel)
    {
        if (used[channel])
            continue;

        // A name with "left" needs the whole word exchanged, since "l" for "r" would turn "front
        // left" into "front reft". The single letters serve names such as "FL" and "FR".
        const bool saysLeft = layout[static_cast<size_t>(channel)].name.containsIgnoreCase("left");
        const auto partner =
            saysLeft ? findPartner(layout, channel, "left", "right") : findPartner(layout, channel, "l", "r");

        // Without a partner the same bit is set twice, which makes a group of one. If the device
        // names no groups, "Front Left", "Front Right" and "Center" give the lists 1, 2 and 3
        // alone; channel 1 is skipped as already used.
        const auto group = juce::BigInteger().setBit(channel).setBit(partner.value_or(channel));
        used |= group;
        groups.emplace(id++, group);
    }
    return toLists(layout, groups);
}

kavri::ChannelGroups groupPairedChannels(const SpeakerLayout& layout)
{
    auto groups = groupsNamedByDevice(layout);
    if (!groups.empty())
        return toLists(layout, groups);

    juce::BigInteger paired;
    // A channel without a partner gets no group here. "Center", "Left" and "Right" give a single
    // mask with bits 1 and 2, stored under the left channel's position 1, which becomes list 0
    // with channels 2 and 3.
    for (int channel = 0; channel < std::ssize(layout); ++channel)
        if (const auto partner = findPartner(layout, channel, "left", "right"); partner && !paired[channel])
            paired |= groups[channel].setBit(channel).setBit(*partner);
    return toLists(layout, groups);
}

kavri::ChannelGroups masksToChannelLists(unsigned channelCount, std::span<const juce::BigInteger> masks)
{
    kavri::ChannelGroups lists;
    for (unsigned position = 0; position < masks.size(); ++position)
    {
        // Taking the reference creates the entry, so a mask with no bits below channelCount still
        // yields an empty list and later positions do not shift. Bits 0 and 2 become channels 1
        // and 3.
        auto& list = lists[position];
        for (unsigned bit = 0; bit < channelCount; ++bit)
            if (masks[position][static_cast<int>(bit)])
                list.push_back(bit + 1);
    }
    return lists;
}
