#pragma once

#include "HostEvents.h"
#include "device_api/Device2.h"
#include "transport/Connection.h"

#include <chrono>
#include <mutex>
#include <optional>

/** A plug-in host on this computer, as a device: it plays the program's stimuli and attenuates its outputs.

    An operation that involves the host waits up to two seconds for the answer. No callback is ever called.
*/
class TonvalePluginDevice final : public tonvale_io::Device2
{
public:
    using EResult = tonvale_io::EResult;

    /** Asks the host for its capabilities; without a sensible answer the device has no outputs.
        The connection must outlive the device.
    */
    explicit TonvalePluginDevice(kavri::ipc::Connection& hostConnection);

    kavri::ipc::Connection* getConnection() const { return &connection; }

    const char* getName() override { return caps.name.toRawUTF8(); }
    unsigned getCapabilities() override { return Capability_kGenericStimulus | Capability_kVolume; }
    bool isConnected() override { return connection.isConnected(); }
    unsigned getNumOutputChannels() override { return static_cast<unsigned>(caps.numOutputChannels); }
    bool getSampleRate(unsigned index, unsigned* sampleRate) override;
    unsigned getDefaultSampleRate() override { return static_cast<unsigned>(caps.sampleRate); }
    unsigned getNumSlots() override { return static_cast<unsigned>(caps.numSlots); }
    float getMaxChannelAttenuation() override { return caps.maxChannelAttenuation; }
    EResult getTopologyInformation(const char* topology, unsigned sampleRate, char* text, unsigned size) const override;

    /** Result_kNotImplemented unless making a stimulus has failed: hosts give no reasons. */
    EResult getLastErrorMessage(char* text, unsigned size) override;

    EResult start(unsigned sampleRate, const unsigned* channels, unsigned count,
                  tonvale_io::ICaptureCallback* capture) override;
    bool stop() override { return true; }
    EResult playGenericStimulus(const float* samples, unsigned length, const unsigned* channels, unsigned count,
                                tonvale_io::IStimulusCallback* callback) override;
    EResult playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                         tonvale_io::IStimulusCallback* callback) override;
    void stopStimulus() override;
    bool isStimulusPlaying() override;
    bool setChannelAttenuation(unsigned channel, float attenuationDb) override;
    float getChannelAttenuation(unsigned channel) override;

    // What a host does not offer.
    EResult showControlPanel(void*) override { return notOffered; }
    unsigned getNumInputChannels() override { return 0; }
    EResult getInputChannelName(unsigned, char*, unsigned) override { return notOffered; }
    EResult getOutputChannelName(unsigned, char*, unsigned) override { return notOffered; }
    EResult getChannelLabel(unsigned, unsigned, char*, unsigned) override { return notOffered; }
    EResult getSerialNumber(char*, unsigned) override { return notOffered; }
    double getLatency() override { return 0; }
    EResult queryStimulus(EStimulus, unsigned, char*, unsigned) override { return notOffered; }
    bool setActiveSlot(unsigned) override { return false; }
    unsigned getActiveSlot() override { return 0; }
    bool getFilterSet(unsigned, unsigned, tonvale_io::FilterSet**) override { return false; }
    EResult loadFilterSetFromFile(unsigned, const char*) override { return notOffered; }
    EResult loadFilterSetFromXML(unsigned, const char*, unsigned) override { return notOffered; }
    EResult loadFilterSetFromXMLWithProgress(unsigned, const char*, unsigned, tonvale_io::IProgressCallback*) override
    {
        return notOffered;
    }
    bool discardFilterSet(tonvale_io::FilterSet*) override { return false; }
    bool discardFilterSetWithProgress(tonvale_io::FilterSet*, tonvale_io::IProgressCallback*) override { return false; }
    void setFilteringState(bool) override {}
    bool getFilteringState() override { return false; }
    bool setMasterVolume(float) override { return false; }
    float getMasterVolume(char*, unsigned) override { return -1; }

private:
    static constexpr EResult notOffered = tonvale_io::Result_kNotImplemented;

    template <typename Reply = tonvale::CmdReply, typename Request>
    std::optional<Reply> ask(const Request& request, std::chrono::milliseconds timeout);

    kavri::ipc::Connection& connection;
    const tonvale::QueryCapsReply caps;
    std::mutex requestLock; ///< replies do not say which request they answer, so there is only one at a time
    std::mutex errorLock;
    std::string lastError;
};

/** Tells a host that it has become, or has ceased to be, the playback device. Does not wait; takes null. */
void sendHostSelection(kavri::ipc::Connection* connection, bool selected);
