/*
 * Builds the device list from the plug-ins, moves the selection between devices, and starts or
 * stops the selected one. A rescan clears selection and list, runs each factory's scan as its own
 * task, and swaps in the combined result. Selecting goes through changeSelection, then the
 * deviceChanged signal, then a start on the current project's outputs and rate. The list, the
 * index and the active channels are held under listLock just long enough to copy or replace them,
 * so callers work on copies of the entries.
 */
#include "AudioManager.h"

#include "soundcard/SoundCardPlugin.h"

#include "core/Log.h"
#include "core/SettingKeys.h"
#include "device_api/TextBuffer.h"
#include "model/KavriFileManager.h"

#include <future>

using namespace tonvale_io;

namespace
{

/** A plug-in that fails keeps no other from being listed. */
std::vector<DeviceEntry> scan(const AudioManager::PluginFactory& factory, std::shared_ptr<juce::PropertySet> settings)
{
    std::vector<DeviceEntry> entries;
    try
    {
        const std::shared_ptr<Plugin> plugin = factory(std::move(settings));
        // The next index is the number of entries so far, so the loop asks for 0, 1, 2 until
        // getDevice returns false. A null plug-in, as from the sound card factory when its setting
        // is off, gives an empty list.
        if (plugin != nullptr && plugin->scanForDevices())
            for (Device* device = nullptr; plugin->getDevice(static_cast<unsigned>(entries.size()), &device);)
                entries.emplace_back(plugin, *device);
    }
    catch (const std::exception& failure)
    {
        KAVRI_LOG(error, "Device scan failed: " << failure.what());
    }
    return entries;
}

/** A project with more channels than the device still lets it start, so that the user can get to change either. */
std::vector<unsigned> projectOutputs(unsigned deviceOutputs)
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);

    std::vector<unsigned> outputs;
    for (unsigned channel = 0; channel < std::min(document->channels, deviceOutputs); ++channel)
        outputs.push_back(document->getOutputOf(channel));
    return outputs;
}

unsigned projectRate()
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);
    return document->srPlay;
}

} // namespace

AudioManager::AudioManager()
{
    addPluginFactory([](auto) { return settings::soundcards.get() ? std::make_unique<SoundCardPlugin>() : nullptr; });
}

AudioManager::~AudioManager()
{
    changeSelection(-1);
}

void AudioManager::rescanDevices()
{
    scanning = true;
    // The selection goes first: once the list is empty, the old device could no longer be looked
    // up to be stopped and told.
    changeSelection(-1);
    replaceList({});

    // Each plug-in mostly waits for answers, so they wait side by side.
    std::vector<std::future<std::vector<DeviceEntry>>> scans;
    scans.reserve(factories.size());
    for (const auto& factory : factories)
        scans.push_back(std::async(scan, factory, deviceSettings));

    std::vector<DeviceEntry> found;
    // Results are collected in the order of the factories, whichever scan ends first, so the list
    // order does not depend on timing.
    for (auto& result : scans)
        std::ranges::move(result.get(), std::back_inserter(found));

    replaceList(std::move(found));
    scanning = false;
}

void AudioManager::replaceList(std::vector<DeviceEntry> entries)
{
    const juce::ScopedLock locked(listLock);
    // The old entries leave through the parameter, which outlives the lock, so destroying them
    // does not hold up readers of the list.
    devices.swap(entries);
}

void AudioManager::noteScanDone()
{
    if (!std::exchange(scannedOnce, true))
        firstScanDone();
}

int AudioManager::getNumDevices() const
{
    const juce::ScopedLock locked(listLock);
    return static_cast<int>(devices.size());
}

DeviceEntry AudioManager::getDeviceInfo(int index) const
{
    const juce::ScopedLock locked(listLock);
    return juce::isPositiveAndBelow(index, getNumDevices()) ? devices[static_cast<size_t>(index)] : DeviceEntry();
}

DeviceEntry AudioManager::getCurrentDevice() const
{
    // Held across both steps so that index and list belong together; the same thread can take this
    // lock again inside getDeviceInfo.
    const juce::ScopedLock locked(listLock);
    return getDeviceInfo(currentIndex);
}

int AudioManager::getCurrentDeviceIndex() const
{
    const juce::ScopedLock locked(listLock);
    return currentIndex;
}

std::vector<DeviceEntry> AudioManager::findDevices(const juce::String& key) const
{
    const juce::ScopedLock locked(listLock);
    auto matching = devices;
    std::erase_if(matching, [&](const DeviceEntry& entry) { return entry.getKey() != key; });
    return matching;
}

int AudioManager::indexOf(const DeviceEntry& entry) const
{
    const juce::ScopedLock locked(listLock);
    const auto found = std::ranges::find(devices, entry.device, &DeviceEntry::device);
    return found != devices.end() ? static_cast<int>(found - devices.begin()) : -1;
}

bool AudioManager::selectDevice(int index)
{
    // Choosing the current device again emits nothing but still restarts its stream. The signal
    // comes after changeSelection has released streamLock.
    if (changeSelection(getDeviceInfo(index).hasDevice() ? index : -1))
        deviceChanged();
    return tryStartAudioStream();
}

bool AudioManager::changeSelection(int index)
{
    const juce::ScopedLock locked(streamLock);
    if (index == getCurrentDeviceIndex())
        return false;

    const auto tellDevice = [this](bool selected)
    {
        // Runs before and after the index changes: from 0 to 2, device 0 hears false, then device
        // 2 hears true. For -1 the entry is empty and nobody is told.
        if (const auto entry = getCurrentDevice(); entry.hasDevice() && selectionHook)
            selectionHook(*entry.device, selected);
    };

    stopAudioStream();
    tellDevice(false);
    {
        const juce::ScopedLock listLocked(listLock);
        currentIndex = index;
    }
    tellDevice(true);
    return true;
}

bool AudioManager::tryStartAudioStream()
{
    const auto entry = getCurrentDevice();
    if (!entry.hasDevice())
        return false;

    const unsigned rate = projectRate();
    // A 44100 Hz project on a device that lacks this rate runs at the device's default, say 48000
    // Hz.
    return startAudioStream(entry.supportsSampleRate(rate) ? rate : entry.device->getDefaultSampleRate()) == Result_kOk;
}

EResult AudioManager::startAudioStream(unsigned sampleRate)
{
    // Done before streamLock is taken, so that the project's lock is not held together with it.
    const auto outputs = projectOutputs(getNumOutputChannels());

    const juce::ScopedLock locked(streamLock);
    const auto entry = getCurrentDevice();
    if (!entry.hasDevice())
        return Result_kFailed;
    if (runningSampleRate != 0)
        stopAudioStream();

    // Read once, so that the device and the capturing flag agree even if another thread sets a new
    // callback meanwhile.
    auto* capture = entry.has(Device::Capability_kCapture) ? wantedCapture.load() : nullptr;
    const auto result = entry.device->start(sampleRate, outputs.data(), static_cast<unsigned>(outputs.size()), capture);
    if (result == Result_kOk)
    {
        const juce::ScopedLock listLocked(listLock);
        activeChannels = outputs;
        runningSampleRate = sampleRate;
        capturing = capture != nullptr;
    }
    return result;
}

void AudioManager::stopAudioStream()
{
    const juce::ScopedLock locked(streamLock);
    // Reached even when no stream runs, as when changeSelection leaves an idle device.
    if (const auto entry = getCurrentDevice(); entry.hasDevice())
        entry.device->stop();

    const juce::ScopedLock listLocked(listLock);
    activeChannels.clear();
    runningSampleRate = 0;
    capturing = false;
}

std::vector<unsigned> AudioManager::getActiveChannels() const
{
    const juce::ScopedLock locked(listLock);
    return activeChannels;
}

OutputChannelInfo AudioManager::getOutputChannelInfo(const DeviceEntry& entry, bool customSystem, unsigned position,
                                                     unsigned channelCount)
{
    TextBuffer text;
    // A device that offers no names, such as TonvalePluginDevice, is described from an empty name
    // and the position.
    const bool named =
        entry.hasDevice() && entry.device->getOutputChannelName(position, text.data(), text.size()) == Result_kOk;
    return parseOutputChannelName(named ? deviceText(text.c_str()) : juce::String(), customSystem, position,
                                  channelCount);
}

std::vector<OutputChannelInfo> AudioManager::listOutputs(const DeviceEntry& entry, bool customSystem,
                                                         unsigned channelCount)
{
    std::vector<OutputChannelInfo> outputs;
    for (unsigned position = 0, count = entry.getNumOutputChannels(); position < count; ++position)
        outputs.push_back(getOutputChannelInfo(entry, customSystem, position, channelCount));
    mendOutputIndices(outputs);
    return outputs;
}
