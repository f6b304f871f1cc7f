#include "filter_sets/topology/TopologyFactories.h"

#include "filter_sets/dual_rate/DRFIR2Handler.h"
#include "filter_sets/topology/FIIRHandler.h"
#include "filter_sets/topology/FIRHandler.h"

namespace kavri::topology
{
namespace
{

std::unique_ptr<ITopology> createFIIRHandler(ProgressFunction progress)
{
    return std::make_unique<FIIRHandler>(std::move(progress));
}

std::unique_ptr<ITopology> createFIRHandler(ProgressFunction)
{
    return std::make_unique<FIRHandler>();
}

std::unique_ptr<ITopology> createDRFIRHandler(ProgressFunction)
{
    return std::make_unique<DRFIRHandler<DRFIR::SFilterBlock>>();
}

std::unique_ptr<ITopology> createDRFIR2Handler(ProgressFunction)
{
    return std::make_unique<DRFIR2Handler>();
}

} // namespace

const std::array<TopologyFactory, 4> topologyFactories{{{"FIIR", createFIIRHandler},
                                                        {"FIR", createFIRHandler},
                                                        {"DRFIR", createDRFIRHandler},
                                                        {"DRFIR2", createDRFIR2Handler}}};

std::unique_ptr<ITopology> createTopology(const juce::String& name, ProgressFunction progress)
{
    for (const auto& factory : topologyFactories)
        if (name.equalsIgnoreCase(factory.name))
            return factory.create(std::move(progress));
    return nullptr;
}

} // namespace kavri::topology
