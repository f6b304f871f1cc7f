#include "filter_sets/topology/Failures.h"

namespace kavri::topology
{

juce::Result missingParameter()
{
    return juce::Result::fail("Required topology parameter not found");
}

juce::Result unsupportedSize()
{
    return juce::Result::fail("The filter size that the device asks for is not supported");
}

juce::Result notFinite()
{
    return juce::Result::fail("A filter holds a value that is not a finite number");
}

juce::Result missingFilter(const IFIRSource& source, unsigned index)
{
    const auto countedFromOne = juce::int64{source.getChannelNumber(index)} + 1;
    return juce::Result::fail("No filter for channel " + juce::String(countedFromOne) + " at this sample rate");
}

bool allFinite(std::span<const float> values)
{
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

} // namespace kavri::topology
