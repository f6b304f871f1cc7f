#pragma once

#include "device_api/FilterSet.h"
#include "filter_sets/FilterImpl.h"

#include <memory>

/** The filters that a driver keeps for a device slot. The document reader fills it, or the driver appends filters.

    It takes no lock, and getFullRateFIR writes a cache: one thread at a time.
*/
class FilterSetsImpl final : public tonvale_io::FilterSet, public kavri::parser::FIIR::IFIIRCallback
{
public:
    using Filters = std::vector<std::unique_ptr<FilterImpl>>;

    /** The set keeps only blocks of the given phase. The texts are UTF-8, and the device settings must outlive the
        set; all three may be null.
    */
    FilterSetsImpl(bool minimumPhase, const char* name, const char* technology, const juce::PropertySet* settings);

    const char* getName() const override { return name.toRawUTF8(); }
    const char* getTechnology() const override { return technology.toRawUTF8(); }
    bool getFilter(unsigned index, tonvale_io::Filter** filter) override;

    bool isMinimumPhase() const { return minimumPhase; }

    /** In document order; none is null. */
    const Filters& getFilters() const { return filters; }

    void appendFilter(FilterImpl filter);

    /** One second of the impulse response of the filter at this position, valid until the next `begin`.

        A rate without blocks is resampled from the lowest rate above it that has some. The answer is empty when there
        is none, or no such filter. The setting "KavriPulse" puts a unit pulse at that index in place of every response
        that needs no resampling.
    */
    const std::vector<float>& getFullRateFIR(int sampleRate, unsigned index);

    unsigned wantedParts() const override { return allParts; }
    bool begin(const kavri::parser::FIIR::Header& header) override;
    bool addFilter(unsigned ordinal, const kavri::parser::FIIR::Channel& channel) override;
    bool addCoefficients(unsigned ordinal, const kavri::parser::FIIR::Coefficients& block) override;

private:
    using ResponsesByChannel = std::map<int, std::vector<float>>;

    ResponsesByChannel renderAt(int sampleRate) const;

    bool minimumPhase;
    const juce::PropertySet* settings;
    Filters filters;
    std::map<int, ResponsesByChannel> responsesByRate;
    juce::String name;
    juce::String technology;
};
