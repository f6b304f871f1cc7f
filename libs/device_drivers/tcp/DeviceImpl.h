#pragma once

#include "CaptureRelay.h"
#include "Handshake.h"

#include "device_drivers/NetworkDevice.h"

/** A device of the TCP protocol. Any thread.

    What the device has told of itself is answered from a copy; everything else is one blocking exchange with it.
    Measuring and loading filters leave a text when they fail, the controls only answer false or 0.
*/
class DeviceImpl final : public kavri::drivers::NetworkDevice
{
public:
    /** The dispatcher and the settings must outlive the device. */
    DeviceImpl(kavriio::Dispatcher& dispatcher, kavriio::DeviceDescription description,
               const std::string& discoveredName, const juce::PropertySet& deviceSettings);

    // DeviceImpl.cpp
    const char* getName() override { return nameText.c_str(); }
    unsigned getCapabilities() override;
    EResult getSerialNumber(char* text, unsigned size) override;
    unsigned getNumOutputChannels() override { return static_cast<unsigned>(unitDevice.outputchannels_size()); }
    EResult getOutputChannelName(unsigned index, char* text, unsigned size) override;
    unsigned getDefaultSampleRate() override;
    unsigned getNumSlots() override { return static_cast<unsigned>(unitDevice.filterslots_size()); }
    float getMaxChannelAttenuation() override;
    EResult getTopologyInformation(const char* topology, unsigned sampleRate, char* text, unsigned size) const override;

    // DeviceControls.cpp
    bool setActiveSlot(unsigned slot) override;
    unsigned getActiveSlot() override;
    void setFilteringState(bool enabled) override;
    bool getFilteringState() override;
    bool setMasterVolume(float volume) override;
    float getMasterVolume(char* text, unsigned size) override;
    bool setChannelAttenuation(unsigned channel, float attenuationDb) override;
    float getChannelAttenuation(unsigned channel) override;

    // DeviceStimuli.cpp
    EResult start(unsigned sampleRate, const unsigned* channels, unsigned count,
                  tonvale_io::ICaptureCallback* callback) override;
    bool stop() override;

    /** Plays at most two turns per output, and never calls the callback. */
    EResult playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                         tonvale_io::IStimulusCallback*) override;
    void stopStimulus() override;
    bool isStimulusPlaying() override;
    EResult queryStimulus(EStimulus kind, unsigned sampleRate, char* text, unsigned size) override;
    double getLatency() override;

    // DeviceFilters.cpp
    /** Only keeps the set: nothing reaches the device. */
    EResult loadFilterSetFromXML(unsigned slot, const char* document, unsigned) override;
    EResult loadFilterSetFromXMLWithProgress(unsigned slot, const char* document, unsigned,
                                             tonvale_io::IProgressCallback* progress) override;
    bool discardFilterSet(tonvale_io::FilterSet* filterSet) override;
    bool discardFilterSetWithProgress(tonvale_io::FilterSet* filterSet, tonvale_io::IProgressCallback*) override
    {
        return discardFilterSet(filterSet);
    }

private:
    bool offers(kavriio::Unit::Caps capability) const { return (unit.capabilities() & capability) != 0; }

    /** Leaves the reason as the last error when the device does not acknowledge. */
    bool command(const google::protobuf::Message& message, std::chrono::milliseconds bound);
    bool ensureSweepIsDescribed(unsigned sampleRate);

    void addPlaceholderSets();
    EResult keepFilterSet(unsigned slot, const char* document, kavri::drivers::SlotTable::Set& set);

    const kavriio::Unit unit;
    const kavriio::Unit::Device& unitDevice;
    const kavriio::TopologyInfo topologyInfo;
    const std::string nameText;

    std::mutex stimulusInfoMutex;
    kavriio::StimulusInfo stimulusInfo;
    std::atomic<unsigned> currentSampleRate = 0;
    std::mutex downloadMutex;

    kavriio::Requester requester;
    kavriio::CaptureRelay capture;
};
