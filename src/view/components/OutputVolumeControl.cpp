/*
 * Ties a slider and a text to the master volume of the current playback device, which is looked up
 * anew for each operation. refresh() reads the device, sets up both controls and may start a
 * poller that follows later changes. Moving the slider writes the volume and then shows the
 * device's own wording for it. A negative volume stands for none.
 */
#include "OutputVolumeControl.h"

#include "audio/AudioManager.h"
#include "core/Features.h"
#include "device_api/TextBuffer.h"

namespace
{
constexpr unsigned readingBufferBytes = 512;
constexpr int maxReadingLength = 100;
constexpr float noVolume = -1;

struct Reading
{
    float volume;
    juce::String text;
};

Reading readVolume(tonvale_io::Device& device)
{
    tonvale_io::TextBuffer text(readingBufferBytes);
    const float volume = device.getMasterVolume(text.data(), text.size());
    return {volume, deviceText(text.c_str()).substring(0, maxReadingLength)};
}

// Asks for the number alone, without a text buffer. With no device it returns -1, which the poller
// ignores.
float pollVolume()
{
    const auto playback = AudioManager::getInstance()->getCurrentDevice();
    return playback.hasDevice() ? playback.device->getMasterVolume(nullptr, 0) : noVolume;
}
} // namespace

OutputVolumeControl::OutputVolumeControl()
{
    slider.setComponentID("OutputVolume");
    slider.setRange(0, 1);
    slider.onValueChange = [this] { outputVolumeChanged(); };
    text.setComponentID("OutputVolumeText");
    text.setFont(juce::Font(16.0f));
}

void OutputVolumeControl::refresh()
{
    // Goes first, so that neither early return leaves a poller running on a disabled slider.
    poller.reset();
    const auto playback = AudioManager::getInstance()->getCurrentDevice();
    if (!playback.hasDevice())
        return showUnavailable("No playback device has been selected");

    const auto reading = readVolume(*playback.device);
    // Negated so that NaN, which fails every comparison, also counts as no volume.
    if (!(reading.volume >= 0))
        return showUnavailable("Playback device has no volume control");

    text.setText(reading.text, juce::dontSendNotification);
    // The range and step come before the value, which the slider fits to them. A step of 0 lets it
    // move freely.
    slider.setRange(0, 1, std::max(0.0f, playback.volumeStepSize));
    // Silent, as a notification would write the volume just read back to the device.
    slider.setValue(reading.volume, juce::dontSendNotification);
    slider.setEnabled(true);
    slider.setTooltip(playback.name + " (" + playback.group + ")");

    if (const int periodMs = features::volumePollPeriodMs.get(); periodMs > 0)
        poller.emplace(pollVolume, slider, periodMs);
}

void OutputVolumeControl::showUnavailable(const juce::String& reason)
{
    text.setText({}, juce::dontSendNotification);
    // Silent for the same reason: a notification here could set a device's volume to 0.
    slider.setValue(0, juce::dontSendNotification);
    slider.setEnabled(false);
    slider.setTooltip(reason);
}

void OutputVolumeControl::outputVolumeChanged()
{
    const auto playback = AudioManager::getInstance()->getCurrentDevice();
    if (!playback.hasDevice())
        return;

    playback.device->setMasterVolume(static_cast<float>(slider.getValue()));
    const auto reading = readVolume(*playback.device).text;
    // A device that gives no text gets the slider's value with two decimals, such as "0.50".
    text.setText(reading.isNotEmpty() ? reading : juce::String(slider.getValue(), 2), juce::dontSendNotification);
}
