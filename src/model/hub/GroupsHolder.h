#pragma once

#include "model/ChannelGroups.h"

/** The groups of channels that share a target. A channel is in one group at a time. */
class GroupsHolder
{
public:
    /** Each list is ascending, and stays when it loses its last channel. A job takes a copy with it. */
    const kavri::ChannelGroups& getGroups() const { return groups; }

    /** Creates the group if need be. */
    void moveChannelToGroup(unsigned groupId, unsigned channel);

protected:
    /** Puts each channel alone into the group of its own number, then joins those that the speaker system groups.
        The system's channels count from 1; any that do not exist are ignored.
    */
    void arrangeGroups(unsigned channelCount, const kavri::ChannelGroups& systemGroups);

    void clearGroups() { groups.clear(); }

private:
    unsigned findGroupOf(unsigned channel) const;

    kavri::ChannelGroups groups;
};

/** The left-right pairs of the usual speaker systems, channels counted from 1. Empty for other systems. */
kavri::ChannelGroups defaultSystemGroups(unsigned channelCount);
