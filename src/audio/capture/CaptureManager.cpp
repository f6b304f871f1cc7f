/*
 * Selects and runs one audio input, either a sound card or the microphone of the playback device,
 * and passes its samples to the recorder. Changes go through setParameters(), which closes the old
 * input and opens the new one under the lock. The requested index and the opened index are kept
 * apart, so a closed or failed input can be recognised and tried again. Cards deliver blocks
 * through the JUCE callback, the playback device through its own capture callback.
 */
#include "CaptureManager.h"

#include "audio/AudioManager.h"
#include "audio/soundcard/SoundCards.h"
#include "core/Features.h"
#include "core/Log.h"

#include <boost/regex.hpp>

#include <bit>

namespace
{

/** Stands for the playback device's microphone while no playback device is selected. */
constexpr auto unnamedPlaybackDevice = "TonvaleIODevice";

/** Small enough for a lively level meter. */
constexpr int blockFrames = 1024;

bool hasMicrophone(const DeviceEntry& entry)
{
    return entry.has(tonvale_io::Device::Capability_kCapture);
}

} // namespace

CaptureManager::~CaptureManager()
{
    close();
    // The playback stream keeps its callback until it restarts, so it has to stop before this
    // object is gone. Asking without creating avoids bringing up an audio manager during shutdown.
    if (auto* audio = AudioManager::getInstanceWithoutCreating(); audio != nullptr && audio->isCapturing())
        audio->stopAudioStream();
}

void CaptureManager::rescanDevices()
{
    // Deselects the input before the search, which runs without the lock.
    setParameters(noDevice);
    auto found = findSoundCards(true);

    const juce::ScopedLock locked(lock);
    // Another call may have opened a card during the search. It must be closed while its index
    // still refers to the old list.
    close();
    cards = std::move(found);
}

juce::AudioIODevice* CaptureManager::cardAt(int index) const
{
    // Negative and outdated indices give null. Hold the lock while using the pointer, since a
    // rescan replaces the cards.
    return index >= 0 && index < std::ssize(cards) ? cards[static_cast<size_t>(index)].get() : nullptr;
}

std::vector<int> CaptureManager::getAvailableDevices() const
{
    const juce::ScopedLock locked(lock);
    std::vector<int> available(cards.size());
    std::iota(available.begin(), available.end(), 0);
    return available;
}

CaptureManager::InputDevice CaptureManager::getDevice(int index) const
{
    const juce::ScopedLock locked(lock);
    auto* card = cardAt(index);
    // Returns copies, so the result outlives a rescan; an index that has vanished yields an empty
    // description.
    return card != nullptr ? InputDevice{card->getName(), card->getInputChannelNames(), sampleRatesOf(*card)}
                           : InputDevice();
}

unsigned CaptureManager::getNumInputChannels(int index) const
{
    if (index != playbackDevice)
        return static_cast<unsigned>(getDevice(index).channelNames.size());

    const auto entry = AudioManager::getInstance()->getCurrentDevice();
    return entry.hasDevice() ? entry.device->getNumInputChannels() : 0;
}

int CaptureManager::getPreferredInputIndex() const
{
    for (const int index : getAvailableDevices())
        if (looksLikeInternalMicrophone(getDevice(index).name))
            return index;
    return noDevice;
}

bool CaptureManager::looksLikeInternalMicrophone(const juce::String& name)
{
    const boost::regex pattern(features::internalMicrophonePattern.get().toStdString(),
                               boost::regex::perl | boost::regex::no_except);
    // The pattern has to match the whole name. An invalid pattern sets a status instead of
    // throwing, and then no name matches.
    return name.isNotEmpty() && pattern.status() == 0 && boost::regex_match(name.toStdString(), pattern);
}

int CaptureManager::findCaptureDevice(const juce::String& name) const
{
    // Cards are searched first, so one of them wins over a playback device of the same name.
    for (const int index : getAvailableDevices())
        if (getDevice(index).name.equalsIgnoreCase(name))
            return index;

    // Accepting the placeholder lets a name stored while no playback device was selected lead back
    // to the same choice.
    const bool isPlaybackDevice = name == unnamedPlaybackDevice ||
                                  std::ranges::any_of(AudioManager::getInstance()->findDevices(name), hasMicrophone);
    return isPlaybackDevice ? playbackDevice : noDevice;
}

juce::String CaptureManager::getCaptureDeviceName(NameForm form) const
{
    // Read once, so that the test and the lookup agree if another thread changes the selection.
    const int index = deviceIndex;
    if (index != playbackDevice)
        return getDevice(index).name;

    const auto entry = AudioManager::getInstance()->getCurrentDevice();
    if (!entry.hasDevice())
        return unnamedPlaybackDevice;
    return form == NameForm::key ? entry.getKey() : entry.name;
}

bool CaptureManager::capturesThroughPlaybackDevice(int index)
{
    return index == playbackDevice && hasMicrophone(AudioManager::getInstance()->getCurrentDevice());
}

bool CaptureManager::setParameters(int index, unsigned mask, unsigned rate)
{
    bool changed = false;
    bool opened = true;
    {
        const juce::ScopedLock locked(lock);
        changed = deviceIndex.exchange(index) != index || openedIndex != index;
        // An identical request leaves a running input alone, but one that failed or stopped is
        // opened again.
        if (changed || mask != channelMask || rate != sampleRate || !isRunning())
        {
            // Has to precede open(), which overwrites the index that tells close() which card to
            // shut.
            close();
            channelMask = mask;
            sampleRate = rate;
            opened = open(index);
        }
    }

    // Called after the lock is released, and only for a different device: a new rate or mask alone
    // reopens the input without it.
    if (changed)
        parametersChanged();
    return opened;
}

bool CaptureManager::open(int index)
{
    // Recorded before any attempt can fail, so close() still finds the card and isRunning()
    // compares the right index.
    openedIndex = index;
    if (index == noDevice)
        return true;
    if (index == playbackDevice)
    {
        AudioManager::getInstance()->setCaptureCallback(this);
        return capturesThroughPlaybackDevice(index);
    }

    auto* card = cardAt(index);
    // The count takes the lock again, which JUCE's re-entrant critical section permits.
    if (card == nullptr || getCaptureChannel() >= getNumInputChannels(index))
        return false;

    // Only one channel is enabled, so it arrives as inputs[0] whatever its number on the card.
    const auto input = juce::BigInteger().setBit(static_cast<int>(getCaptureChannel()));
    if (const auto failure = card->open(input, {}, sampleRate, blockFrames); failure.isNotEmpty())
    {
        KAVRI_LOG(error, "Cannot open the input " << card->getName() << ": " << failure);
        return false;
    }

    // May be null for a card without a fader; the input works all the same.
    volumeControl = kavri::audio::VolumeControl::open(card->getName(), kavri::audio::VolumeControl::Direction::capture);
    card->start(this);
    return true;
}

void CaptureManager::close()
{
    stopCapture();
    volumeControl.reset();
    // Resetting the index makes a second close() skip the card.
    if (auto* card = cardAt(openedIndex.exchange(noDevice)))
        card->close();
    if (auto* audio = AudioManager::getInstanceWithoutCreating())
        audio->setCaptureCallback(nullptr);
    // Comes after the card has closed, so that no late block of it follows the reset.
    recorder.level = 0.0f;
}

bool CaptureManager::isRunning() const
{
    const juce::ScopedLock locked(lock);
    if (openedIndex != deviceIndex)
        return false;
    if (openedIndex == playbackDevice)
        return AudioManager::getInstance()->isCapturing();

    auto* card = cardAt(openedIndex);
    return card != nullptr && card->isPlaying();
}

std::shared_ptr<kavri::audio::VolumeControl> CaptureManager::getVolumeControl() const
{
    const juce::ScopedLock locked(lock);
    // The shared pointer keeps the control usable for the caller after close() drops it.
    return volumeControl;
}

unsigned CaptureManager::getCaptureChannel()
{
    const unsigned mask = channelMask;
    // The lowest set bit decides: mask 6 gives channel 1. Zero is handled apart, as counting its
    // trailing zeros would give the full bit width.
    return mask == 0 ? 0 : static_cast<unsigned>(std::countr_zero(mask));
}

int CaptureManager::processCapturedData(const float* samples, unsigned count)
{
    // The playback device keeps its callback until its stream restarts.
    if (openedIndex == playbackDevice)
        recorder.process({samples, count});
    return 0;
}

void CaptureManager::audioDeviceIOCallbackWithContext(const float* const* inputs, int inputCount, float* const*, int,
                                                      int frames, const juce::AudioIODeviceCallbackContext&)
{
    if (inputCount > 0)
        recorder.process({inputs[0], static_cast<size_t>(frames)});
}
