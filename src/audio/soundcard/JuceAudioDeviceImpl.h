/*
 * Holds what is needed to drive one sound card: rates fixed at construction, gains that may change
 * at any time, and a stream state kept under a lock. The order of calls is start, then a stimulus,
 * then stop; a stimulus is refused while the card is not playing. Questions about inputs, labels
 * and filter slots get fixed answers, since filtering can only take place in a plug-in behind the
 * ring.
 */
#pragma once

#include "StimulusPlayback.h"

#include "audio/EventRing.h"
#include "audio/VolumeControl.h"
#include "device_api/Device.h"

#include <juce_audio_devices/juce_audio_devices.h>

/** A sound card's outputs as a playback device. It plays stimuli, and has neither a microphone nor filter slots. */
class JuceAudioDeviceImpl final : public tonvale_io::Device, private juce::AudioIODeviceCallback
{
public:
    using EResult = tonvale_io::EResult;
    using enum tonvale_io::EResult;

    /* Takes ownership of the card, which must not be null: the constructor reads its name, rates
       and channels. */
    explicit JuceAudioDeviceImpl(std::unique_ptr<juce::AudioIODevice> outputs);
    ~JuceAudioDeviceImpl() override;

    /** Connects a filter plug-in that sits between the program and the card. The ring stays the caller's. */
    void setFilterRing(EventRing* ring);

    /** Asks that plug-in to read its filter file again. False without one. */
    bool reloadFilter();

    /* The text belongs to the card's own name, so it stays valid no longer than this device. */
    const char* getName() override { return card->getName().toRawUTF8(); }
    unsigned getCapabilities() override;
    bool isConnected() override { return true; }
    EResult getLastErrorMessage(char* text, unsigned size) override;
    EResult showControlPanel(void*) override { return Result_kNotImplemented; }

    unsigned getNumInputChannels() override { return 0; }
    EResult getInputChannelName(unsigned, char*, unsigned) override { return Result_kNotImplemented; }
    unsigned getNumOutputChannels() override { return static_cast<unsigned>(gains.size()); }
    EResult getOutputChannelName(unsigned, char*, unsigned) override { return Result_kNotImplemented; }
    EResult getChannelLabel(unsigned, unsigned, char*, unsigned) override { return Result_kNotImplemented; }

    bool getSampleRate(unsigned index, unsigned* sampleRate) override;
    unsigned getDefaultSampleRate() override;
    double getLatency() override;

    /* The capture callback is ignored, as there is no input to feed it. */
    EResult start(unsigned sampleRate, const unsigned* channels, unsigned count,
                  tonvale_io::ICaptureCallback*) override;
    bool stop() override;

    EResult playGenericStimulus(const float* samples, unsigned length, const unsigned* channels, unsigned count,
                                tonvale_io::IStimulusCallback* callback) override;
    EResult playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                         tonvale_io::IStimulusCallback* callback) override;
    void stopStimulus() override;
    bool isStimulusPlaying() override;
    EResult queryStimulus(EStimulus, unsigned, char*, unsigned) override { return Result_kNotImplemented; }

    unsigned getNumSlots() override { return 0; }
    bool setActiveSlot(unsigned) override { return false; }
    unsigned getActiveSlot() override { return 0; }
    bool getFilterSet(unsigned, unsigned, tonvale_io::FilterSet**) override { return false; }
    EResult loadFilterSetFromFile(unsigned, const char*) override { return Result_kNotImplemented; }
    EResult loadFilterSetFromXML(unsigned, const char*, unsigned) override { return Result_kNotImplemented; }
    bool discardFilterSet(tonvale_io::FilterSet*) override { return false; }
    void setFilteringState(bool enabled) override;
    /* The last state that the filter plug-in's ring accepted, and false until then. */
    bool getFilteringState() override { return filtering; }
    EResult getTopologyInformation(const char* topology, unsigned sampleRate, char* text, unsigned size) const override;

    bool setMasterVolume(float volume) override { return fader != nullptr && fader->set(false, volume); }
    float getMasterVolume(char* text, unsigned size) override;
    float getMaxChannelAttenuation() override { return maxAttenuationDb; }
    bool setChannelAttenuation(unsigned channel, float attenuationDb) override;
    float getChannelAttenuation(unsigned channel) override;

private:
    static constexpr float maxAttenuationDb = 24.0f;

    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs, int outputCount, int frames,
                                          const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    template <typename E>
    bool tellFilterPlugin(const E& event);

    /* Must stay ahead of the rates and the fader, whose initialisers read it. */
    const std::unique_ptr<juce::AudioIODevice> card;
    const std::vector<unsigned> sampleRates;
    const std::unique_ptr<kavri::audio::VolumeControl> fader;
    /* One factor for each output, so the size is also the channel count. It is set once by the
       constructor, while the factors may change as the audio callback reads them. */
    std::vector<std::atomic<float>> gains;
    std::atomic<bool> filtering{false};

    /** Guards the members below. The audio thread never takes it, and sees only the last two. */
    juce::CriticalSection lock;
    /* Borrowed; null while no plug-in is connected. */
    EventRing* filterRing = nullptr;
    /* Output numbers in the order given to start, repeated or out-of-range ones included. */
    std::vector<unsigned> activeOutputs;
    juce::String lastError;
    /* Owns what audible points to, so audible is cleared before this is reset. */
    std::unique_ptr<StimulusPlayback> playback;
    std::atomic<StimulusPlayback*> audible{nullptr};
    /* True while a callback may be using the pointer from audible; stopStimulus waits for it to
       turn false. */
    std::atomic<bool> rendering{false};
};
