#pragma once

#include "model/FiltersForSampleRate.h"
#include "model/SingleChannelServerComputationInputData.h"

#include <map>
#include <vector>

namespace kavri
{

/** One channel's filters at every rate. Read and written under the document's lock. */
class ChannelFilters : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ChannelFilters>;

    /** The filters of a rate, created empty when there are none yet. */
    FiltersForSampleRate& getFilters(unsigned sampleRate);

    /** The filters of a rate, or null. */
    FiltersForSampleRate* findFilters(unsigned sampleRate) const;

    /** Each replaces one filter of a rate and leaves the others. An empty vector removes it. */
    void setTimeCorrFIR(unsigned sampleRate, kavritoolbox::Vector<float> taps);
    void setMixedPhaseFIR(unsigned sampleRate, kavritoolbox::Vector<float> taps);
    void setMinPhaseFIR(unsigned sampleRate, kavritoolbox::Vector<float> taps);

    /** Ascending. */
    std::vector<unsigned> getSampleRates() const;

    /** The design is complete, and still matches the measurements and the target. */
    bool valid = false;

    /** By sample rate in Hz; never null. */
    std::map<unsigned, FiltersForSampleRate::Ptr> filters;

    /** What the time-correction design found, from which its FIR is made for each rate. */
    kavritoolbox::SingleChannelServerComputationInputData serverInputData;
};

} // namespace kavri
