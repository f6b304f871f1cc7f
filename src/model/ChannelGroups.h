#pragma once

#include <map>
#include <vector>

namespace kavri
{

/** Group id → the channels of the group. */
using ChannelGroups = std::map<unsigned, std::vector<unsigned>>;

} // namespace kavri
