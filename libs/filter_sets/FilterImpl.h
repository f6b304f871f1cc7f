#pragma once

#include "device_api/Filter.h"
#include "filter_sets/reader/IFIIRCallback.h"

#include <juce_core/juce_core.h>

#include <map>

/** One channel of a filter set, with its coefficients for each sample rate. */
class FilterImpl final : public tonvale_io::Filter
{
public:
    struct BlockKey
    {
        int sampleRate = 0;
        bool minimumPhase = false;

        auto operator<=>(const BlockKey&) const = default;
    };

    using Blocks = std::map<BlockKey, kavri::FIIRBlock>;

    /** The name is UTF-8 and may be null; the channel counts from 0; a subwoofer value above 0 marks a subwoofer. */
    FilterImpl(const char* name, int channel, int subwoofer, float gainDb = 0, float delayMs = 0, float maxGainDb = 0,
               float crossoverHz = 0);

    const char* getName() const override { return name.toRawUTF8(); }
    const char* getDescription() const override { return ""; }
    int getChannel() const override { return channel; }
    float getGain() const override { return gainDb; }
    float getDelay() const override { return delayMs; }

    bool isSubwoofer() const { return subwoofer > 0; }

    /** The filter's largest boost, in dB. */
    float getMaxGain() const { return maxGainDb; }

    /** In Hz. */
    float getCrossoverFrequency() const { return crossoverHz; }

    /** The delay that is designed into the coefficients, in milliseconds: that of the first block to name one. */
    float getLatency() const { return latencyMs; }

    const Blocks& getBlocks() const { return blocks; }

    /** Copies the block, in place of an earlier one of the same rate and phase. */
    void setBlock(const kavri::parser::FIIR::Coefficients& block);

private:
    Blocks blocks;
    juce::String name;
    int channel;
    float gainDb;
    float delayMs;
    float maxGainDb;
    int subwoofer;
    float crossoverHz;
    float latencyMs = 0;
};
