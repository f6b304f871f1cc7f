/*
 * Works on the table of channel groups by value: the edits take a copy and return the changed
 * table, so the caller's own stays as it was until the result is assigned. The first channel of
 * each list is its leader, and the edits keep that order meaningful.
 */
#include "GroupEdits.h"

#include <algorithm>
#include <ranges>

using kavri::ChannelGroups;

namespace
{
unsigned chooseGroupId(const ChannelGroups& groups, unsigned leader)
{
    if (!groups.contains(leader))
        return leader;

    unsigned id = 0;
    while (groups.contains(id))
        ++id;
    return id;
}
} // namespace

std::optional<unsigned> findGroupOf(const ChannelGroups& groups, unsigned channel)
{
    for (const auto& [id, channels] : groups)
        if (std::ranges::find(channels, channel) != channels.end())
            return id;
    return std::nullopt;
}

bool holdsEveryChannelOnce(const ChannelGroups& groups, unsigned channelCount)
{
    std::vector<unsigned> listed;
    for (const auto& channels : std::views::values(groups))
        listed.insert(listed.end(), channels.begin(), channels.end());

    // Sorting makes one comparison enough: for three channels 2, 0, 1 passes, while 0, 1, 1 or a
    // missing channel fails.
    std::ranges::sort(listed);
    return std::ranges::equal(listed, std::views::iota(0u, channelCount));
}

ChannelGroups withGroupJoined(ChannelGroups groups, unsigned source, unsigned destination)
{
    // Joining a group to itself would append to the list being read and then erase it.
    if (source != destination)
    {
        // Joining {3, 4} to {0, 1} gives {0, 1, 4, 3}.
        std::ranges::reverse_copy(groups.at(source), std::back_inserter(groups.at(destination)));
        groups.erase(source);
    }
    return groups;
}

ChannelGroups withChannelDetached(ChannelGroups groups, unsigned channel)
{
    const auto id = findGroupOf(groups, channel);
    // A lone channel is already detached, and taking it out would leave an empty group.
    if (!id || groups.at(*id).size() < 2)
        return groups;

    auto& staying = groups.at(*id);
    std::vector leaving{channel};
    if (channel == staying.front())
    {
        // The range stops short of the leader: {0, 1, 2} without 0 leaves {0} and {2, 1}, so 2
        // leads.
        leaving.assign(staying.rbegin(), staying.rend() - 1);
        staying.resize(1);
    }
    else
        std::erase(staying, channel);

    groups.emplace(chooseGroupId(groups, leaving.front()), leaving);
    return groups;
}
