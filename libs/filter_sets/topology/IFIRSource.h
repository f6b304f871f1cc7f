#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace kavri::topology
{

/** The filters of one load, as a topology sees them. An index counts the load's channels from 0. */
class IFIRSource
{
public:
    virtual ~IFIRSource() = default;

    /** The impulse response at a rate in Hz, 0 meaning the source's default; empty when there is none.
        The reference stays valid for as long as the source lives.
    */
    virtual const std::vector<float>& getFullRateFIR(unsigned index, int sampleRate) = 0;

    /** The filter's largest boost, in dB. */
    virtual double getMaxGain(unsigned index) const = 0;

    /** In milliseconds. */
    virtual float getDelay(unsigned index) const = 0;

    /** In dB. */
    virtual float getGain(unsigned index) const = 0;

    /** The device's output, counted from 0. The index must be below getNumChannels. */
    virtual unsigned getChannelNumber(unsigned index) const = 0;

    virtual juce::String getName(unsigned index) const = 0;
    virtual unsigned getNumChannels() const = 0;

    /** Takes a kavri::log::Level from trace to error; any other level writes nothing. */
    virtual void log(int level, const juce::String& text) = 0;
};

} // namespace kavri::topology
