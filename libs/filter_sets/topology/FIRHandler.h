#pragma once

#include "filter_sets/topology/ITopology.h"

namespace kavri::topology
{

/** Topology "FIR": for each channel the first "NbrOfFIRTaps" samples of its impulse response. */
class FIRHandler final : public ITopology
{
public:
    juce::Result build(IFIRSource& source, const juce::StringPairArray& parameters, unsigned sampleRate,
                       juce::MemoryBlock& out, const juce::PropertySet& settings) override;
    unsigned getFilterLength(const juce::StringPairArray& parameters, unsigned length) const override;
    float getLatency(const juce::StringPairArray& parameters, unsigned sampleRate) const override;
};

} // namespace kavri::topology
