#pragma once

#include "filter_sets/dual_rate/DRFIRHandler.h"

namespace kavri::topology
{

/** Topology "DRFIR2": "DRFIR" with other block ids, and four auxiliary gains per channel that stay at 0 dB. */
class DRFIR2Handler final : public DRFIRHandler<DRFIR2::SFilterBlock>
{
public:
    void fillBlock(DRFIR2::SFilterBlock& block, const DualRateSplit& split, unsigned channel,
                   float attenuationDb) const override
    {
        constexpr unsigned idsPerChannel = 13;
        DRFIRHandler::fillBlock(block, split, channel, attenuationDb);
        block.blockId = channel * idsPerChannel;
        block.auxiliaryGainsDb = {};
    }
};

} // namespace kavri::topology
