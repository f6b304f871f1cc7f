#pragma once

#include <juce_core/juce_core.h>

#include <span>

namespace kavri::topology
{

/** The load of the "FIR" and "FIIR" topologies: one record of little-endian floats per channel, and nothing else. */
class FloatLoad
{
public:
    /** Whether a load of these dimensions, which a device has declared, may be made. */
    static bool canHold(unsigned channels, std::int64_t valuesPerChannel);

    /** All zeros. */
    FloatLoad(unsigned channels, std::size_t valuesPerChannel);

    std::span<float> record(unsigned index) { return std::span(values).subspan(index * recordLength, recordLength); }

    /** Fails, and leaves the block alone, when a value is not finite. */
    juce::Result writeTo(juce::MemoryBlock& out) const;

private:
    std::size_t recordLength;
    std::vector<float> values;
};

} // namespace kavri::topology
