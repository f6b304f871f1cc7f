#pragma once

#include "DeviceEntry.h"
#include "OutputChannelInfo.h"

#include "core/SampleRates.h"
#include "core/SettingsFile.h"
#include "core/Singleton.h"

#include <boost/signals2/signal.hpp>

/** Lists the playback devices of every plug-in, holds the selection, and runs the selected device's stream.

    Any thread may call it. Starting and stopping the stream block for as long as the device takes; reading the list
    never waits for that.
*/
class AudioManager final : public Kavri::Singleton<AudioManager>
{
public:
    /** Makes a plug-in for one scan. It receives the device settings, "kavriio.settings". */
    using PluginFactory = std::function<std::unique_ptr<tonvale_io::Plugin>(std::shared_ptr<juce::PropertySet>)>;

    /** Tells a device that it has become the playback device, or has stopped being it. */
    using SelectionHook = std::function<void(tonvale_io::Device&, bool selected)>;

    /** Call both before the first scan. Sound cards are built in, and listed when the setting "Soundcards" is on. */
    void addPluginFactory(PluginFactory factory) { factories.push_back(std::move(factory)); }
    void setSelectionHook(SelectionHook hook) { selectionHook = std::move(hook); }

    juce::PropertiesFile& getDeviceSettings() { return *deviceSettings; }

    /** Stops the stream, selects nothing, drops every device and lists them anew. Blocks for seconds. */
    void rescanDevices();
    bool isScanning() const { return scanning; }

    /** Whether firstScanDone has been emitted. Message thread only, like noteScanDone, which emits it once. */
    bool isFirstScanDone() const { return scannedOnce; }
    void noteScanDone();

    int getNumDevices() const;

    /** An empty entry outside the list, and when nothing is selected. */
    DeviceEntry getDeviceInfo(int index) const;
    DeviceEntry getCurrentDevice() const;

    /** -1 when nothing is selected. */
    int getCurrentDeviceIndex() const;

    /** The entries with this key, in list order, and the position of an entry's device in the list or -1. */
    std::vector<DeviceEntry> findDevices(const juce::String& key) const;
    int indexOf(const DeviceEntry& entry) const;

    /** Makes an entry (-1: none) the playback device and starts its stream. True when that has started. */
    bool selectDevice(int index);

    /** Starts the stream anew on the project's outputs, at the project's rate if the device has it. */
    bool tryStartAudioStream();
    tonvale_io::EResult startAudioStream(unsigned sampleRate);
    void stopAudioStream();

    /** The outputs of the running stream, by project channel, and its rate. Empty and 0 while it is stopped. */
    std::vector<unsigned> getActiveChannels() const;
    unsigned getRunningSampleRate() const { return runningSampleRate; }

    /** Who receives the device's microphone from the next start on, and whether the running stream serves it. */
    void setCaptureCallback(tonvale_io::ICaptureCallback* callback) { wantedCapture = callback; }
    bool isCapturing() const { return capturing; }

    /** Of the selected device. */
    unsigned getNumOutputChannels() const { return getCurrentDevice().getNumOutputChannels(); }
    std::vector<unsigned> getSampleRates() const { return getCurrentDevice().getSampleRates(); }
    juce::String getLastErrorMessage() const { return getCurrentDevice().getLastErrorMessage(); }

    static OutputChannelInfo getOutputChannelInfo(const DeviceEntry& entry, bool customSystem, unsigned position,
                                                  unsigned channelCount);

    /** The same for each of the device's outputs, with indices that are safe to use: see mendOutputIndices. */
    static std::vector<OutputChannelInfo> listOutputs(const DeviceEntry& entry, bool customSystem,
                                                      unsigned channelCount);

    static std::vector<unsigned> getStandardSampleRates() { return ::getStandardSampleRates(); }

    /** Emitted inside selectDevice, after another entry has been selected and before its stream starts. */
    boost::signals2::signal<void()> deviceChanged;
    boost::signals2::signal<void()> firstScanDone;

private:
    friend class Kavri::Singleton<AudioManager>;
    AudioManager();
    ~AudioManager() override;

    /** True when the selection changed. */
    bool changeSelection(int index);
    void replaceList(std::vector<DeviceEntry> entries);

    const std::shared_ptr<SettingsFile> deviceSettings = std::make_shared<SettingsFile>("kavriio.settings");
    std::vector<PluginFactory> factories;
    SelectionHook selectionHook;

    /** Held while a device is started, stopped or exchanged; taken before listLock. */
    juce::CriticalSection streamLock;
    juce::CriticalSection listLock;
    std::vector<DeviceEntry> devices;
    int currentIndex = -1;
    std::vector<unsigned> activeChannels;

    std::atomic<unsigned> runningSampleRate{0};
    std::atomic<tonvale_io::ICaptureCallback*> wantedCapture{nullptr};
    std::atomic<bool> capturing{false};
    std::atomic<bool> scanning{false};
    bool scannedOnce = false;
};
