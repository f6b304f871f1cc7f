#include "filter_sets/topology/FloatLoad.h"

#include "filter_sets/topology/Failures.h"

namespace kavri::topology
{

bool FloatLoad::canHold(unsigned channels, std::int64_t valuesPerChannel)
{
    constexpr std::int64_t capacityInValues = 1 << 24;
    return valuesPerChannel >= 0 && valuesPerChannel <= capacityInValues / std::max(channels, 1u);
}

FloatLoad::FloatLoad(unsigned channels, std::size_t valuesPerChannel)
    : recordLength(valuesPerChannel), values(channels * valuesPerChannel)
{
}

juce::Result FloatLoad::writeTo(juce::MemoryBlock& out) const
{
    if (!allFinite(values))
        return notFinite();

    juce::MemoryOutputStream stream(values.size() * sizeof(float));
    for (const float value : values)
        stream.writeFloat(value);
    out = stream.getMemoryBlock();
    return juce::Result::ok();
}

} // namespace kavri::topology
