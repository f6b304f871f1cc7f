#pragma once

#include "model/ChannelGroups.h"
#include "model/ChartControlsConfig.h"

namespace kavri
{

/** How the user left the filter page. */
struct ChannelsContainerConfig
{
    chart::ChartControlsConfig filterConfig;
    chart::ChartControlsConfig impulseConfig;
    unsigned activeGroupId = 0;

    /** Channels count from 0. */
    ChannelGroups groups;

    bool operator==(const ChannelsContainerConfig&) const = default;
};

} // namespace kavri
