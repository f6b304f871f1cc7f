#pragma once

#include "model/ChannelGroups.h"

#include <optional>

// The groups as the filter-design page keeps them: each list begins with its leader.

std::optional<unsigned> findGroupOf(const kavri::ChannelGroups& groups, unsigned channel);

/** Whether the table lists each channel of a project exactly once, and nothing else. */
bool holdsEveryChannelOnce(const kavri::ChannelGroups& groups, unsigned channelCount);

/** Appends one group to another, last channel first. Both must exist. */
kavri::ChannelGroups withGroupJoined(kavri::ChannelGroups groups, unsigned source, unsigned destination);

/** A member leaves for a group of its own. A leader keeps its group, and the members leave together, led by the last.
    The new group has its leader's number, or if that is taken the lowest free one.
*/
kavri::ChannelGroups withChannelDetached(kavri::ChannelGroups groups, unsigned channel);
