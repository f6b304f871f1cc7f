#pragma once

#include "filter_sets/topology/ITopology.h"

#include <array>
#include <memory>

namespace kavri::topology
{

struct TopologyFactory
{
    const char* name;
    std::unique_ptr<ITopology> (*create)(ProgressFunction);
};

/** "FIIR", "FIR", "DRFIR" and "DRFIR2". */
extern const std::array<TopologyFactory, 4> topologyFactories;

/** A handler for the topology that a device names, in any letter case; null when it is not supported. */
std::unique_ptr<ITopology> createTopology(const juce::String& name, ProgressFunction progress = {});

} // namespace kavri::topology
