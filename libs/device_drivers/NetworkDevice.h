#pragma once

#include "ActiveChannels.h"
#include "LastError.h"
#include "SlotTable.h"

#include "device_api/Device2.h"

namespace kavri::drivers
{

/** What the drivers of both protocols have in common, including what no network device offers. */
class NetworkDevice : public tonvale_io::Device2
{
public:
    using EResult = tonvale_io::EResult;
    using enum tonvale_io::EResult;

    /** Always true: a device that has gone shows as operations that fail. */
    bool isConnected() final { return true; }
    EResult getLastErrorMessage(char* text, unsigned size) final;

    bool getSampleRate(unsigned index, unsigned* sampleRate) final;

    /** The rate nearest to 48 kHz, the lower of two; 0 without any. */
    unsigned getDefaultSampleRate() override;

    /** Answers from `slots`. */
    bool getFilterSet(unsigned slot, unsigned index, tonvale_io::FilterSet** filterSet) override;

    unsigned getNumInputChannels() final { return 0; }
    EResult getInputChannelName(unsigned, char*, unsigned) final { return Result_kNotImplemented; }
    EResult getChannelLabel(unsigned, unsigned, char*, unsigned) final { return Result_kNotImplemented; }
    EResult showControlPanel(void*) final { return Result_kNotImplemented; }
    EResult loadFilterSetFromFile(unsigned, const char*) final { return Result_kNotImplemented; }

    EResult playGenericStimulus(const float*, unsigned, const unsigned*, unsigned, tonvale_io::IStimulusCallback*) final
    {
        return Result_kNotImplemented;
    }

protected:
    /** The settings must outlive the device. */
    explicit NetworkDevice(const juce::PropertySet& deviceSettings) : settings(deviceSettings) {}

    /** In any order and with repeats. Only while the device is being opened. */
    void setSampleRates(std::vector<unsigned> rates);
    bool supportsSampleRate(unsigned rate) const;

    /** The answer to a topology question. */
    static std::string describeFilterSize(unsigned firTaps, unsigned iirSections);

    /** The same for a device that converts the filters, and so sets no size of its own. */
    static std::string describeDefaultFilterSize(unsigned sampleRate);

    const juce::PropertySet& settings;
    mutable LastError lastError;
    SlotTable slots;
    ActiveChannels activeChannels;

private:
    std::vector<unsigned> sampleRates;
};

} // namespace kavri::drivers
