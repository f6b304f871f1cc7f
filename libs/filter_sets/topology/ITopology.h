#pragma once

#include "filter_sets/topology/IFIRSource.h"

#include <functional>

namespace kavri::topology
{

/** Takes the fraction done and a text. It may be empty, and its answer cannot cancel a build. */
using ProgressFunction = std::function<bool(float, const juce::String&)>;

/** Turns filters into the bytes that one kind of filter engine loads.

    The parameters are the device's topology information for the rate, as parseKeyValuePairs reads it.
*/
class ITopology
{
public:
    virtual ~ITopology() = default;

    /** Replaces `out` by the load for the source's channels, whose default rate must be `sampleRate`.

        A failure carries an English text and leaves `out` as it was. Running out of memory may throw std::bad_alloc.
        The call blocks until the load is complete.
    */
    virtual juce::Result build(IFIRSource& source, const juce::StringPairArray& parameters, unsigned sampleRate,
                               juce::MemoryBlock& out, const juce::PropertySet& settings) = 0;

    /** The declared tap count for "FIR"; half the given length for the others. */
    virtual unsigned getFilterLength(const juce::StringPairArray& parameters, unsigned length) const = 0;

    /** What the engine itself adds, in milliseconds. */
    virtual float getLatency(const juce::StringPairArray& parameters, unsigned sampleRate) const = 0;
};

} // namespace kavri::topology
