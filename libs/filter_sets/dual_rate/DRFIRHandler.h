#pragma once

#include "filter_sets/dual_rate/FilterBlocks.h"
#include "filter_sets/dual_rate/Split.h"
#include "filter_sets/topology/ITopology.h"

namespace kavri::topology
{

/** Topology "DRFIR": each channel as two FIRs of "NbrOfFIRTaps" taps, at the full rate and at a sixteenth of it.

    All channels are attenuated by the largest boost of any, up to the setting "MaxFilterAttenuation" in dB. The setting
    "BlobPath" names a folder that receives the blob and the design dumps.
*/
template <typename Block>
class DRFIRHandler : public ITopology
{
public:
    juce::Result build(IFIRSource& source, const juce::StringPairArray& parameters, unsigned sampleRate,
                       juce::MemoryBlock& out, const juce::PropertySet& settings) override;
    unsigned getFilterLength(const juce::StringPairArray&, unsigned length) const override { return length / 2; }

    /** The parameter "latency", in samples, or 256 samples without it. */
    float getLatency(const juce::StringPairArray& parameters, unsigned sampleRate) const override;

    /** The block comes to point into the split. */
    virtual void fillBlock(Block& block, const DualRateSplit& split, unsigned channel, float attenuationDb) const;
};

extern template class DRFIRHandler<DRFIR::SFilterBlock>;
extern template class DRFIRHandler<DRFIR2::SFilterBlock>;

} // namespace kavri::topology
