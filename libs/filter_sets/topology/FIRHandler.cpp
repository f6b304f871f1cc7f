#include "filter_sets/topology/FIRHandler.h"

#include "filter_sets/topology/Failures.h"
#include "filter_sets/topology/FloatLoad.h"
#include "filter_sets/topology/Parameters.h"

namespace kavri::topology
{

juce::Result FIRHandler::build(IFIRSource& source, const juce::StringPairArray& parameters, unsigned,
                               juce::MemoryBlock& out, const juce::PropertySet&)
{
    const auto taps = findParameter(parameters, firTapsKey);
    if (!taps)
        return missingParameter();
    if (!FloatLoad::canHold(source.getNumChannels(), *taps))
        return unsupportedSize();

    FloatLoad load(source.getNumChannels(), *taps);
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
    {
        const auto& fir = source.getFullRateFIR(index, 0);
        if (fir.empty())
            return missingFilter(source, index);

        const auto record = load.record(index);
        std::copy_n(fir.begin(), std::min(fir.size(), record.size()), record.begin());
    }
    return load.writeTo(out);
}

unsigned FIRHandler::getFilterLength(const juce::StringPairArray& parameters, unsigned) const
{
    return std::max(findParameter(parameters, firTapsKey).value_or(0), 0);
}

float FIRHandler::getLatency(const juce::StringPairArray&, unsigned sampleRate) const
{
    return samplesToMs(0, sampleRate);
}

} // namespace kavri::topology
