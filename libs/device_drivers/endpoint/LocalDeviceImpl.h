#pragma once

#include "CaptureStream.h"
#include "PlaybackTask.h"

#include "device_drivers/NetworkDevice.h"

namespace kio::driver
{

/** The driver of an endpoint: a processor that offers the RPC service. Any thread.

    What the endpoint says about itself is read once, and its slots when they are first needed. A call that fails leaves
    its text as the last error; only getFilterSet throws.
*/
class LocalDeviceImpl final : public kavri::drivers::NetworkDevice
{
public:
    /** Throws a std::exception when the endpoint does not describe itself. */
    LocalDeviceImpl(const std::string& host, unsigned port, const juce::PropertySet& deviceSettings);

    /** Leaves the endpoint silent, and with its filters on. */
    ~LocalDeviceImpl() override;

    // In LocalDeviceImpl.cpp
    const char* getName() override { return nameJson.c_str(); }
    unsigned getCapabilities() override;
    EResult getSerialNumber(char* text, unsigned size) override;
    unsigned getNumOutputChannels() override { return static_cast<unsigned>(info.speakers.size()); }
    EResult getOutputChannelName(unsigned index, char* text, unsigned size) override;
    double getLatency() override { return 0; }
    void setFilteringState(bool enabled) override { setMeasurementEnabled(!enabled); }
    bool getFilteringState() override;
    bool setMasterVolume(float volume) override;
    float getMasterVolume(char* text, unsigned size) override;
    float getMaxChannelAttenuation() override;
    bool setChannelAttenuation(unsigned channel, float attenuationDb) override;
    float getChannelAttenuation(unsigned channel) override;

    // In LocalDeviceStimuli.cpp
    EResult start(unsigned sampleRate, const unsigned* channels, unsigned count,
                  tonvale_io::ICaptureCallback* callback) override;
    bool stop() override;
    EResult playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                         tonvale_io::IStimulusCallback*) override;
    void stopStimulus() override;
    bool isStimulusPlaying() override;
    EResult queryStimulus(EStimulus kind, unsigned sampleRate, char* text, unsigned size) override;

    // In LocalDeviceSlots.cpp
    unsigned getNumSlots() override { return info.deviceInfo.num_filter_slots(); }
    bool setActiveSlot(unsigned slot) override;
    unsigned getActiveSlot() override;
    bool getFilterSet(unsigned slot, unsigned index, tonvale_io::FilterSet** filterSet) override;
    EResult loadFilterSetFromXML(unsigned slot, const char* document, unsigned length) override;
    EResult loadFilterSetFromXMLWithProgress(unsigned slot, const char* document, unsigned length,
                                             tonvale_io::IProgressCallback* progress) override;
    bool discardFilterSet(tonvale_io::FilterSet* filterSet) override { return internalDiscardFilterSet(filterSet, {}); }
    bool discardFilterSetWithProgress(tonvale_io::FilterSet* filterSet,
                                      tonvale_io::IProgressCallback* progress) override;
    EResult getTopologyInformation(const char* topology, unsigned sampleRate, char* text, unsigned size) const override;

private:
    using Stub = client::client::Stub;
    using Set = kavri::drivers::SlotTable::Set;

    /** False when the calls fail. The failure's text is kept, unless it has the status code that is expected. */
    bool attempt(const std::function<void()>& calls, grpc::StatusCode expected = grpc::OK) const;

    void setMeasurementEnabled(bool enabled);
    void endStream();

    void populateSlots();
    void addSpeakerFilters(FilterSetsImpl& set) const;
    std::pair<EResult, Set> keepDocument(unsigned slot, const char* document);
    bool internalDiscardFilterSet(tonvale_io::FilterSet* filterSet, const client::client::ProgressFunction& progress);
    void emptySlot(unsigned slot, const client::client::ProgressFunction& progress);
    std::optional<std::string> askForFilterSize(const endpoint::CellInfo& cell, unsigned sampleRate) const;

    const client::client client;
    const EndpointInfo info;
    const std::string nameJson;

    std::mutex populateMutex;
    bool slotsRead = false;

    std::mutex startMutex;
    std::atomic<unsigned> currentSampleRate = 0;
    std::shared_ptr<CaptureStream> capture; ///< Shared with a `start` that waits for it, so that `stop` need not.

    std::mutex playbackMutex;
    std::atomic<float> stimulusProgress = 1;
    std::optional<PlaybackTask> playback;
};

} // namespace kio::driver
