#pragma once

#include "filter_sets/topology/ITopology.h"

namespace kavri::topology
{

/** Topology "FIIR": for each channel "NbrOfFIRTaps" taps, then "NbrOfIIRSections" sections as a1, a2, b0, b1.

    The blocks of an IFIIRSource are copied. The FIRs of any other source are converted, in parallel and with progress
    reported on the caller's thread. The setting "DumpPath" names a folder that receives each channel's FIR as text.
*/
class FIIRHandler final : public ITopology
{
public:
    explicit FIIRHandler(ProgressFunction progressFunction) : progress(std::move(progressFunction)) {}

    juce::Result build(IFIRSource& source, const juce::StringPairArray& parameters, unsigned sampleRate,
                       juce::MemoryBlock& out, const juce::PropertySet& settings) override;
    unsigned getFilterLength(const juce::StringPairArray&, unsigned length) const override { return length / 2; }
    float getLatency(const juce::StringPairArray& parameters, unsigned sampleRate) const override;

private:
    ProgressFunction progress;
};

} // namespace kavri::topology
