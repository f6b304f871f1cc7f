/*
 * Provides a playback device whose behaviour tests change through public fields, and puts two of
 * them where AudioManager finds them. ListedDevices registers a factory whose Plugin hands out
 * pointers into its own array. A test therefore edits the same objects that the application talks
 * to, before or during a run. Functions that tests do not steer answer with fixed values or as not
 * implemented.
 */
#pragma once

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "device_api/Plugin.h"

/** A playback device with a microphone, listed as "Maker:Amp", that only remembers its attenuations. */
struct FakeDevice : tonvale_io::Device
{
    using EResult = tonvale_io::EResult;
    static constexpr auto unsupported = tonvale_io::Result_kNotImplemented;

    /* The name "LFE#SUB" is what lets these three outputs match a 2.1 project; nothing else here
       tells a subwoofer from a speaker. */
    std::vector<std::string> outputs{"Left", "Right", "LFE#SUB"};
    unsigned capabilities = Capability_kCapture | Capability_kNetwork;
    /* Runs inside start(), so a test can make the start fail or change the device at that very
       moment. */
    std::function<EResult()> onStart = [] { return tonvale_io::Result_kOk; };
    /* Holds the last value set for each channel. A channel that was not set has no entry, which a
       test can tell from an attenuation of 0. */
    std::map<unsigned, float> attenuations;
    /** Gets the slot and the filter-set document. */
    std::function<EResult(unsigned, std::string_view)> onLoad = [](unsigned, std::string_view) { return unsupported; };

    const char* getName() override { return R"({"manufacturer": "Maker", "model_name": "Amp"})"; }
    unsigned getCapabilities() override { return capabilities; }
    /* Counted afresh on each call, so a change to `outputs` takes effect without a rescan of this
       object. */
    unsigned getNumOutputChannels() override { return static_cast<unsigned>(outputs.size()); }
    EResult start(unsigned, const unsigned*, unsigned, tonvale_io::ICaptureCallback*) override { return onStart(); }
    unsigned getDefaultSampleRate() override { return 48000; }

    EResult getOutputChannelName(unsigned index, char* text, unsigned size) override
    {
        /* Writes at most `size` bytes, the terminating null included. An index beyond the outputs
           makes at() throw. */
        juce::String(outputs.at(index)).copyToUTF8(text, size);
        return tonvale_io::Result_kOk;
    }

    bool getSampleRate(unsigned index, unsigned* rate) override
    {
        *rate = getDefaultSampleRate();
        /* Index 0 gives 48000 and index 1 ends the list. The rate is written in both cases, so the
           result decides whether it counts. */
        return index == 0;
    }

    bool setChannelAttenuation(unsigned channel, float db) override
    {
        /* Kept for the test alone: getChannelAttenuation() goes on answering 0. */
        attenuations[channel] = db;
        return true;
    }

    bool isConnected() override { return true; }
    EResult getLastErrorMessage(char*, unsigned) override { return unsupported; }
    EResult showControlPanel(void*) override { return unsupported; }
    unsigned getNumInputChannels() override { return 1; }
    EResult getInputChannelName(unsigned, char*, unsigned) override { return unsupported; }
    EResult getChannelLabel(unsigned, unsigned, char*, unsigned) override { return unsupported; }
    double getLatency() override { return 0; }
    bool stop() override { return true; }
    EResult playGenericStimulus(const float*, unsigned, const unsigned*, unsigned,
                                tonvale_io::IStimulusCallback*) override
    {
        return unsupported;
    }
    EResult playStimulus(EStimulus, const unsigned*, unsigned, tonvale_io::IStimulusCallback*) override
    {
        return unsupported;
    }
    void stopStimulus() override {}
    bool isStimulusPlaying() override { return false; }
    EResult queryStimulus(EStimulus, unsigned, char*, unsigned) override { return unsupported; }
    unsigned getNumSlots() override { return 0; }
    bool setActiveSlot(unsigned) override { return false; }
    unsigned getActiveSlot() override { return 0; }
    bool getFilterSet(unsigned, unsigned, tonvale_io::FilterSet**) override { return false; }
    EResult loadFilterSetFromFile(unsigned, const char*) override { return unsupported; }
    EResult loadFilterSetFromXML(unsigned slot, const char* document, unsigned length) override
    {
        /* The end comes from `length`, so no terminating null is needed. The view borrows the
           caller's memory, and an `onLoad` that keeps the text must copy it. */
        return onLoad(slot, std::string_view(document, length));
    }
    bool discardFilterSet(tonvale_io::FilterSet*) override { return false; }
    void setFilteringState(bool) override {}
    bool getFilteringState() override { return false; }
    EResult getTopologyInformation(const char*, unsigned, char*, unsigned) const override { return unsupported; }
    bool setMasterVolume(float) override { return false; }
    float getMasterVolume(char*, unsigned) override { return -1; }
    float getMaxChannelAttenuation() override { return 0; }
    float getChannelAttenuation(unsigned) override { return 0; }
};

/** Gives the audio manager two such devices to find, for a scope. */
template <typename Device>
class ListedDevices
{
public:
    ListedDevices()
    {
        /* The factory captures `this`, so the object must stay where it is while the factory is
           registered. Each Plugin it makes lists the same array, so a rescan finds the same
           devices with their edits. */
        AudioManager::getInstance()->addPluginFactory([this](auto) { return std::make_unique<Plugin>(devices); });
        AudioManager::getInstance()->rescanDevices();
    }

    ~ListedDevices()
    {
        /* These calls run in the destructor's body, when `devices` still exists, so the pointers
           handed out earlier are valid while the managers deal with them. */
        CaptureManager::getInstance(true);
        AudioManager::getInstance(true);
    }

    /* The array owns the devices. ProjectFixture has this class as its base, so its window is
       destroyed before them. */
    std::array<Device, 2> devices;

private:
    struct Plugin final : tonvale_io::Plugin
    {
        explicit Plugin(std::span<Device> toList) : listed(toList) {}

        const char* getName() override { return "Fakes"; }
        const char* getVendor() override { return ""; }
        const char* getVersion() override { return ""; }
        const char* getDate() override { return ""; }
        bool scanForDevices() override { return true; }

        bool getDevice(unsigned index, tonvale_io::Device** device) override
        {
            /* Lends a pointer without giving up ownership. With two devices, index 2 returns false
               and leaves `*device` untouched. */
            if (index < listed.size())
                *device = &listed[index];
            return index < listed.size();
        }

        std::span<Device> listed;
    };
};

using FakeDevices = ListedDevices<FakeDevice>;
