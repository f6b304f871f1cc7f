#pragma once

#include "filter_sets/FilterSetsImpl.h"
#include "filter_sets/topology/IFIIRSource.h"

/** A filter set as the source of one load. The set must outlive it. An index without a filter answers 0 or empty. */
class FIIRSourceImpl final : public kavri::topology::IFIIRSource
{
public:
    /** Index i is the filter whose channel is channels[i]. A channel that is listed again takes its next filter. */
    static std::unique_ptr<FIIRSourceImpl> create(FilterSetsImpl& set, std::span<const unsigned> channels,
                                                  int defaultSampleRate);

    /** Index i is the set's i-th filter and has the channel number i, whatever channel the filter names. */
    static std::unique_ptr<FIIRSourceImpl> createInSetOrder(FilterSetsImpl& set, int defaultSampleRate = 0);

    const std::vector<float>& getFullRateFIR(unsigned index, int sampleRate) override;
    double getMaxGain(unsigned index) const override;
    float getDelay(unsigned index) const override;
    float getGain(unsigned index) const override;
    unsigned getChannelNumber(unsigned index) const override { return entries.at(index).channel; }
    juce::String getName(unsigned index) const override;
    unsigned getNumChannels() const override { return static_cast<unsigned>(entries.size()); }
    void log(int level, const juce::String& text) override;
    kavri::FIIRBlock getFIIR(unsigned index, int sampleRate) const override;

private:
    struct Entry
    {
        unsigned channel;
        unsigned positionInSet;
    };

    FIIRSourceImpl(FilterSetsImpl& set, std::vector<Entry> entries, int defaultSampleRate);

    unsigned positionOf(unsigned index) const;
    const FilterImpl& filterAt(unsigned index) const;
    int rateOrDefault(int sampleRate) const { return sampleRate == 0 ? defaultSampleRate : sampleRate; }

    FilterSetsImpl& set;
    std::vector<Entry> entries;
    int defaultSampleRate;
};
