/*
 * Divides channels into groups, each channel in exactly one: all start alone, then the system
 * groups pull their members together.
 */
#include "model/hub/GroupsHolder.h"

#include <algorithm>

void GroupsHolder::moveChannelToGroup(unsigned groupId, unsigned channel)
{
    for (auto& [id, members] : groups)
    {
        if (const auto found = std::ranges::find(members, channel); found != members.end())
        {
            members.erase(found);
            break;
        }
    }

    auto& destination = groups[groupId];
    // Keeps the members ascending, which the binary search in findGroupOf() depends on.
    destination.insert(std::ranges::upper_bound(destination, channel), channel);
}

void GroupsHolder::arrangeGroups(unsigned channelCount, const kavri::ChannelGroups& systemGroups)
{
    groups.clear();
    for (unsigned channel = 0; channel < channelCount; ++channel)
        groups[channel] = {channel};

    // System groups number channels from 1, the groups here from 0. With six channels, {1, 2} and
    // {5, 6} give 0: {0, 1}, 2: {2}, 3: {3} and 4: {4, 5}; groups 1 and 5 stay in the map, empty.
    for (const auto& [id, numbers] : systemGroups)
    {
        if (numbers.empty())
            continue;

        const auto destination = findGroupOf(numbers.front() - 1);
        for (auto number = numbers.begin() + 1; number != numbers.end(); ++number)
            if (*number >= 1 && *number <= channelCount)
                moveChannelToGroup(destination, *number - 1);
    }
}

unsigned GroupsHolder::findGroupOf(unsigned channel) const
{
    for (const auto& [id, members] : groups)
        if (std::ranges::binary_search(members, channel))
            return id;
    return 0;
}

kavri::ChannelGroups defaultSystemGroups(unsigned channelCount)
{
    switch (channelCount)
    {
    case 1:
        return {{0, {1}}};
    case 2:
    case 3:
        return {{0, {1, 2}}};
    case 6:
        return {{0, {1, 2}}, {1, {5, 6}}};
    case 8:
        return {{0, {1, 2}}, {1, {5, 6}}, {2, {7, 8}}};
    // Other counts get no system groups, so arrangeGroups() leaves each channel on its own.
    default:
        return {};
    }
}
