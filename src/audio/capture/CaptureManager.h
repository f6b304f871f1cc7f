#pragma once

#include "Recorder.h"

#include "audio/VolumeControl.h"
#include "core/Singleton.h"
#include "device_api/Callbacks.h"

#include <boost/signals2/signal.hpp>
#include <juce_audio_devices/juce_audio_devices.h>

/** Lists the microphones, keeps the chosen one open, and records from it. Any thread may call it.

    A capture index is a position in the list of sound-card inputs, or one of the two constants below.
*/
class CaptureManager final : public Kavri::Singleton<CaptureManager>,
                             private tonvale_io::ICaptureCallback,
                             private juce::AudioIODeviceCallback
{
public:
    static constexpr int noDevice = -1;
    static constexpr int playbackDevice = -2; ///< its own microphone

    enum class NameForm
    {
        display,
        key ///< under which the project and the settings remember a device
    };

    struct InputDevice
    {
        juce::String name;
        juce::StringArray channelNames;
        std::vector<unsigned> sampleRates;
    };

    /** Closes capture and lists the sound cards' inputs anew. */
    void rescanDevices();

    std::vector<int> getAvailableDevices() const;

    /** Empty outside the list. */
    InputDevice getDevice(int index) const;
    unsigned getNumInputChannels(int index) const;

    /** The first input that looks like a built-in microphone, or noDevice. */
    int getPreferredInputIndex() const;
    static bool looksLikeInternalMicrophone(const juce::String& name);

    /** The capture index for a name in key form, whatever its case; noDevice when there is none. */
    int findCaptureDevice(const juce::String& name) const;

    /** Of the chosen device; empty when there is none. */
    juce::String getCaptureDeviceName(NameForm form) const;

    /** Whether the index is playbackDevice, and the selected one has a microphone. */
    static bool capturesThroughPlaybackDevice(int index);

    /** These only store the choice. setParameters opens it. */
    void setDeviceIndex(int index) { deviceIndex = index; }
    void setChannelMask(unsigned mask) { channelMask = mask; }

    int getDeviceIndex() const { return deviceIndex; }
    unsigned getChannelMask() const { return channelMask; }
    unsigned getSampleRate() const { return sampleRate; }

    /** Chooses a device and opens the lowest input of the mask; noDevice closes capture. False when it won't open.

        The playback device's microphone comes alive when its stream next starts.
    */
    bool setParameters(int index, unsigned mask = 0, unsigned rate = 0);

    /** Whether the chosen device has been opened and has not failed. */
    bool isRunning() const;

    /** Fills the recording with what the microphone hears, until it is full or stopCapture returns. */
    void startCapture(CaptureData::Ptr recording) { recorder.start(std::move(recording)); }
    void stopCapture() { recorder.stop(); }
    bool isRecording() const { return recorder.isRecording(); }

    /** The smoothed peak level from 0 to 1, also outside a measurement. */
    float getLevel() const { return recorder.level; }

    /** A factor on the captured samples. */
    float getGain() const { return recorder.gain; }
    void setGain(float factor) { recorder.gain = factor; }

    /** The open input's hardware gain, or null. */
    std::shared_ptr<kavri::audio::VolumeControl> getVolumeControl() const;

    /** Emitted by setParameters, on its caller's thread, when it changed to another device. */
    boost::signals2::signal<void()> parametersChanged;

private:
    friend class Kavri::Singleton<CaptureManager>;
    CaptureManager() = default;
    ~CaptureManager() override;

    bool open(int index);
    void close();
    juce::AudioIODevice* cardAt(int index) const;

    void captureStateChanged(unsigned) override {}
    int processCapturedData(const float* samples, unsigned count) override;
    unsigned getCaptureChannel() override;

    void audioDeviceIOCallbackWithContext(const float* const* inputs, int inputCount, float* const*, int, int frames,
                                          const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    Recorder recorder;

    juce::CriticalSection lock;
    std::vector<std::unique_ptr<juce::AudioIODevice>> cards;
    std::shared_ptr<kavri::audio::VolumeControl> volumeControl;

    std::atomic<int> deviceIndex{noDevice};
    std::atomic<int> openedIndex{noDevice};
    std::atomic<unsigned> channelMask{0};
    std::atomic<unsigned> sampleRate{0};
};
