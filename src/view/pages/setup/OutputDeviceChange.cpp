/*
 * Carries a change of the output device through to the audio manager, the project and the controls
 * of the setup page. outputDeviceChanged asks its questions first, so that Cancel leaves device
 * and measurements untouched, and only then calls applyDevice. That selects the device, offers its
 * sample rates and channel counts, and finally settles the speaker system, either from the device
 * or from the earlier choice. playbackDeviceSelected and showDeviceSettingsPanel work on whatever
 * device the audio manager reports as current.
 */
#include "SoundSetupComponent.h"

#include "SpeakerLayout.h"

#include "audio/AudioManager.h"
#include "core/Features.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "dsp/design/DesignState.h"
#include "model/KavriFileManager.h"
#include "view/workflow/WorkflowManager.h"

using tonvale_io::Device;

namespace
{

bool confirmDeviceChange(const char* question)
{
    return Prompts::get().ask(Prompts::Icon::QuestionIcon, "Device changed", question);
}

} // namespace

void SoundSetupComponent::outputDeviceChanged()
{
    // Item ids are the device index plus one, because a combo box uses 0 for "nothing selected".
    // That case becomes -1 here.
    const int index = outputBox.getSelectedId() - 1;
    if (index < 0)
        return applyNoDevice();

    const auto document = kavri::currentDocument();
    if (document->getMeasurementIds().empty())
    {
        // Without measurements there is nothing to lose, so no question is asked.
        document->set(document->chinfomap, {});
    }
    else if (index != previousOutputIndex)
    {
        // Reached only for a different device. Choosing the same one again asks nothing, but still
        // applies it.
        const auto answer = askAboutDevice(AudioManager::getInstance()->getDeviceInfo(index));
        // The box already shows the new device and has to be put back, silently, or this method
        // would run again. A previous index of -1 gives id 0, an empty selection.
        if (answer == Answer::cancel)
            return outputBox.setSelectedId(previousOutputIndex + 1, juce::dontSendNotification);
        // Must come before applyDevice, which writes the new device into the project.
        if (answer == Answer::resetProject)
            resetDocument();
    }
    applyDevice(index);
}

// Changes nothing itself and only reports the decision. At most two questions come up: the last
// one is skipped once a reset is agreed, and a missing device with a matching channel count can't
// lead to it either.
SoundSetupComponent::Answer SoundSetupComponent::askAboutDevice(const DeviceEntry& entry) const
{
    const auto document = kavri::currentDocument();
    KAVRI_LOG(info, "Device change: Doc samplerate playback " << document->srPlay);

    // A rate of 0 in the project conflicts with no device.
    bool resets = document->srPlay != 0 && entry.lacksSampleRate(document->srPlay);
    if (resets)
    {
        KAVRI_LOG(warning, "Device " << entry.name << " does not support document playback samplerate");
        if (!confirmDeviceChange("Current setup has settings or measurements that will be discarded if you change the "
                                 "output device, continue?"))
            return Answer::cancel;
    }

    // For a project of 6 channels, 8 outputs count as a change in the last test only if the device
    // defines the speakers; otherwise two outputs may stay unused. With 4 outputs it is a change
    // either way.
    const unsigned outputs = entry.getNumOutputChannels();
    if (document->playback.isNotEmpty() && AudioManager::getInstance()->findDevices(document->playback).empty())
    {
        const bool mismatch = outputs != document->channels;
        if (!confirmDeviceChange(mismatch ? "Channels mismatch between current project and selected selected device, "
                                            "measurements will be discarded. Continue ?"
                                          : "Current project has a reference to a non-existant playback device that "
                                            "will be discarded if you change the output device, continue?"))
            return Answer::cancel;
        // A reset agreed to for the sample rate stands, even when the channel counts match.
        resets |= mismatch;
    }

    // The change of the channel count that would follow is asked about now, while Cancel can still keep the device.
    if (!resets && (deviceDefinesSpeakers ? outputs != document->channels : outputs < document->channels))
        return confirmSystemConfigurationChange() ? Answer::resetProject : Answer::cancel;
    return resets ? Answer::resetProject : Answer::keepProject;
}

void SoundSetupComponent::applyDevice(int index)
{
    // Stores the new index and compares the old one. The area must go when the device changes,
    // because buildSampleRateArea leaves an existing one alone; for the same device it stays with
    // its selection.
    if (std::exchange(previousOutputIndex, index) != index)
        sampleRateArea.reset();

    auto& audio = *AudioManager::getInstance();
    const auto entry = audio.getDeviceInfo(index);
    // Comes before buildSampleRateArea, which asks the audio manager for the rates.
    audio.selectDevice(index);
    KAVRI_LOG(info, "Current playback device selected '" << entry.getDisplayName() << "'");

    const auto document = kavri::currentDocument();
    document->set(document->playback, entry.getKey());
    updateStepBarForDevice(entry);
    buildSampleRateArea(false);
    // Both branches below select an entry of this box, so it has to be filled first.
    fillChannelCountBox(entry);

    if (deviceDefinesSpeakers)
        takeSystemFromDevice(entry);
    else
        recallChosenSystem();
}

void SoundSetupComponent::applyNoDevice()
{
    // Makes the next device count as a change, whichever it is.
    previousOutputIndex = -1;
    sampleRateArea.reset();
    AudioManager::getInstance()->selectDevice(-1);

    // With measurements present, the project keeps the name of the device it was set up with,
    // which askAboutDevice looks for later.
    if (const auto document = kavri::currentDocument(); document->getMeasurementIds().empty())
        document->set(document->playback, {});
}

void SoundSetupComponent::fillChannelCountBox(const DeviceEntry& entry)
{
    const auto outputs = static_cast<int>(entry.getNumOutputChannels());
    // The entries are always 1 to n, so an equal number means equal content, and the selection
    // survives.
    if (channelCountBox.getNumItems() == outputs)
        return;

    channelCountBox.clear(juce::dontSendNotification);
    for (int count = 1; count <= outputs; ++count)
        channelCountBox.addItem(juce::String(count), count);
}

void SoundSetupComponent::takeSystemFromDevice(const DeviceEntry& entry)
{
    const auto document = kavri::currentDocument();
    const auto layout = readSpeakerLayout(entry, document->customSystem);
    {
        // Channels and groups change under one lock, so that other holders of it never see new
        // channels with old groups. It is released before the controls are updated.
        const juce::ScopedLock locked(document->lock);
        storeChannels(*document, layout);
        document->systemGroups = groupAllChannels(layout);
    }

    showSystemOfDevice(entry);
    // Set after showSystemOfDevice, which reads the flag again, so that this assignment affects
    // neither reading of the layout.
    document->set(document->customSystem, true);
    // Selected silently and followed by a direct call, so the handler runs even when the count is
    // the same as before.
    channelCountBox.setSelectedId(static_cast<int>(layout.size()), juce::dontSendNotification);
    channelCountChanged();
}

void SoundSetupComponent::showSystemOfDevice(const DeviceEntry& entry)
{
    const auto layout = readSpeakerLayout(entry, kavri::currentDocument()->customSystem);
    systemBox.clear(juce::dontSendNotification);
    // The device's own name for its system wins over a description of the layout. It is the box's
    // single entry.
    systemBox.addItem(entry.systemName.isNotEmpty() ? entry.systemName : describeLayout(layout), customSystemId);
    systemBox.setSelectedId(customSystemId, juce::dontSendNotification);
    speakerSystemId = customSystemId;
}

void SoundSetupComponent::recallChosenSystem()
{
    if (!features::speakerSystemRecall.get())
    {
        // Without recall, the custom system is chosen with as many channels as the device has
        // outputs.
        systemBox.setSelectedId(customSystemId, juce::dontSendNotification);
        channelCountBox.setSelectedId(channelCountBox.getNumItems(), juce::dontSendNotification);
    }
    else
    {
        // An earlier system that is absent or disabled gives way to the first entry.
        systemBox.setSelectedId(systemBox.isItemEnabled(speakerSystemId) ? speakerSystemId : systemBox.getItemId(0),
                                juce::dontSendNotification);
    }
    // The selections above are silent, so this runs once for both branches.
    systemConfigurationChanged();
}

void SoundSetupComponent::buildSampleRateArea(bool takeProjectSelection)
{
    if (sampleRateArea != nullptr || !features::sampleRateSelection.get())
        return;

    sampleRateArea = std::make_unique<SampleRatesComponent>(AudioManager::getInstance()->getSampleRates(),
                                                            syncFilterSampleRatesWithDevice(*kavri::currentDocument()),
                                                            takeProjectSelection);
    addAndMakeVisible(*sampleRateArea);
    // The page's own size is unchanged, so the new child gets its bounds only through this call.
    resized();
}

void SoundSetupComponent::updateStepBarForDevice(const DeviceEntry& entry)
{
    auto& workflow = *WorkflowManager::getInstance();
    workflow.unlockUpTo(PageKind::inputs);
    // The export step is offered only for devices with the network capability.
    workflow.setStepHidden(PageKind::filterExport, !entry.has(Device::Capability_kNetwork));
}

void SoundSetupComponent::playbackDeviceSelected()
{
    const auto entry = AudioManager::getInstance()->getCurrentDevice();
    if (entry.hasDevice())
    {
        const auto document = kavri::currentDocument();
        document->readDeviceTopology(entry.name, *entry.device);
        syncFilterSampleRatesWithDevice(*document);
        // Written only for a real device, so having none does not erase the remembered choice.
        settings::lastSelectedOutput.set(entry.getKey());
    }

    // Sent without a device too, so the button's state follows in both cases. The message queue
    // takes ownership of the object and delivers it later.
    postMessage(new EnableSettingsPanelButtonMessage(features::deviceSettingsPanel.get() &&
                                                     entry.has(Device::Capability_kControlPanel)));
}

void SoundSetupComponent::showDeviceSettingsPanel()
{
    if (const auto entry = AudioManager::getInstance()->getCurrentDevice(); entry.hasDevice())
        entry.device->showControlPanel(getWindowHandle());
}
