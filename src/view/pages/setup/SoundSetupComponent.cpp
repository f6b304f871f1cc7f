/*
 * Lets the user choose the playback device and speaker system, and keeps the boxes in step with
 * device scans and the loaded project. startScan() disables the whole component and queues a job;
 * its message arrives in devicesRescanned(), which enables the component, refills the device box
 * and applies the preferred device through outputDeviceChanged(). A refresh of the project data
 * takes another path, refreshFromProject(), which shows the current device without applying it. In
 * the device box an item's id is the device index plus one, because a juce::ComboBox uses 0 for no
 * selection.
 */
#include "SoundSetupComponent.h"

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/Features.h"
#include "core/Log.h"
#include "core/SettingKeys.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/look/GuiConstants.h"
#include "view/pages/PageStyle.h"

namespace
{

/** The device before the scan, or else the one of the last run, or else the first. */
int preferredDeviceIndex(const juce::String& previousKey)
{
    const auto& audio = *AudioManager::getInstance();
    // The keys are tried in order, and the first device found for a key wins. The result is 0 even
    // if there are no devices, so the caller has to check that the entry is connected.
    for (const auto& key : {previousKey, settings::lastSelectedOutput.get()})
        if (const auto found = audio.findDevices(key); !found.empty())
            return audio.indexOf(found.front());
    return 0;
}

} // namespace

SoundSetupComponent::SoundSetupComponent() : deviceDefinesSpeakers(features::deviceDefinesSpeakers.get())
{
    for (auto* box : {&outputBox, &systemBox, &channelCountBox})
    {
        box->setTextWhenNoChoicesAvailable(page_style::noChoicesText);
        // This text stands in for a selection during the first scan; devicesRescanned() replaces
        // it in the device and system boxes.
        box->setTextWhenNothingSelected(box == &channelCountBox ? "" : "Initialising...");
        addAndMakeVisible(box);
    }
    // The box only refers to the look, which must outlive it. Members are destroyed in reverse
    // order, so comboLook has to stay declared before the boxes.
    outputBox.setLookAndFeel(&comboLook);
    channelCountBox.setJustificationType(juce::Justification::centred);

    channelCountCaption.setFont(page_style::fontHeight);
    channelCountCaption.setJustificationType(juce::Justification::topLeft);
    channelCountCaption.setColour(juce::Label::textColourId, page_style::captionColour);
    addChildComponent(channelCountCaption);
    showChannelCount(false);

    addAndMakeVisible(rescanButton);
    // Added hidden; an EnableSettingsPanelButtonMessage shows or hides it.
    addChildComponent(settingsButton);
    if (device_settings::enableIpOverride.get(AudioManager::getInstance()->getDeviceSettings()))
        addManualAddress();
    setSize(600, 400);

    ComboBoxListenerHandler::addListener(outputBox, [this] { outputDeviceChanged(); });
    ComboBoxListenerHandler::addListener(systemBox, [this] { systemConfigurationChanged(); });
    ComboBoxListenerHandler::addListener(channelCountBox, [this] { channelCountChanged(); });
    ButtonListenerHandler::addListener(rescanButton, [this] { rescanDevices(); });
    ButtonListenerHandler::addListener(settingsButton, [this] { showDeviceSettingsPanel(); });
    // These are scoped connections, which disconnect when destroyed. As the last members they go
    // first, so neither callback can reach a component whose other members are already gone.
    deviceConnection = AudioManager::getInstance()->deviceChanged.connect([this] { playbackDeviceSelected(); });
    projectConnection = DataProxy::getInstance()->dataRefreshed.connect([this] { refreshFromProject(); });

    KAVRI_LOG(trace, "Initial device scan started");
    // Comes last, so that the boxes, listeners and connections are in place before a scan can
    // report back.
    startScan(true);
}

void SoundSetupComponent::addManualAddress()
{
    const auto stored = device_settings::deviceAddress.get(AudioManager::getInstance()->getDeviceSettings());
    addressEntry.setAddress(stored);
    // A stored address doubles as the on state: an empty one means that the manual address is off.
    addressEntry.setEnabled(stored.isNotEmpty());
    manualAddressToggle.setToggleState(stored.isNotEmpty(), juce::dontSendNotification);
    manualAddressToggle.onClick = [this] { addressEntry.setEnabled(manualAddressToggle.getToggleState()); };

    addAndMakeVisible(manualAddressToggle);
    addAndMakeVisible(addressEntry);
}

void SoundSetupComponent::paint(juce::Graphics& g)
{
    g.setColour(page_style::captionColour);
    g.setFont(page_style::fontHeight);

    const auto caption = [&](const char* text, int y)
    { g.drawText(text, 4, y, getWidth(), 24, juce::Justification::topLeft); };
    caption(deviceDefinesSpeakers ? "System configuration" : "Choose system configuration", 4);
    caption("Test signal playback device", 84);
    if (features::sampleRateSelection.get())
        caption("Sample rates at which filters are created", 164);
}

void SoundSetupComponent::resized()
{
    systemBox.setBounds(0, 24, 200, 24);
    channelCountCaption.setBounds(247, 3, 150, 16);
    channelCountBox.setBounds(248, 24, 150, 24);
    rescanButton.setBounds(180, 80, 70, 24);
    outputBox.setBounds(0, 110, 600, 24);
    settingsButton.setBounds(620, 109, 70, 26);
    // The first call comes from setSize() in the constructor, before there is a sample rate area.
    if (sampleRateArea != nullptr)
        sampleRateArea->setTopLeftPosition(4, 192);

    // Below the sample rates, in an edition that has both.
    const int addressTop = features::sampleRateSelection.get() ? 300 : 160;
    manualAddressToggle.setBounds(4, addressTop, 200, 24);
    addressEntry.setTopLeftPosition(4, addressTop + 26);
}

void SoundSetupComponent::startScan(bool firstScan)
{
    // Disabling the component also blocks its child controls, so the user can neither pick from
    // the old list nor start another scan before devicesRescanned().
    setEnabled(false);
    DspJobManager::getInstance()->addJob(std::make_unique<RescanAudioDevicesJob>(*this, firstScan));
}

void SoundSetupComponent::rescanDevices()
{
    // The toggle is visible only if addManualAddress() was called, so otherwise the stored setting
    // is left alone. Switching the toggle off stores an empty address, and the typed one is not
    // kept in the settings.
    if (manualAddressToggle.isVisible())
        device_settings::deviceAddress.set(manualAddressToggle.getToggleState() ? addressEntry.getAddress()
                                                                                : juce::String(),
                                           AudioManager::getInstance()->getDeviceSettings());

    KAVRI_LOG(trace, "Rescan initiated by user");
    startScan(false);
}

void SoundSetupComponent::handleRescanForced()
{
    // Playback and capture are closed before the job is queued, so that the scan does not start
    // with either in use.
    AudioManager::getInstance()->stopAudioStream();
    CaptureManager::getInstance()->setParameters(CaptureManager::noDevice);

    KAVRI_LOG(trace, "Forced rescan started");
    startScan(true);
}

void SoundSetupComponent::devicesRescanned(const DevicesRescannedMessage& message)
{
    setEnabled(true);
    for (auto* box : {&outputBox, &systemBox})
        box->setTextWhenNothingSelected(noneSelectedText);
    // setEnabled(true) above covers the whole component, but a system that the device defines is
    // not for the user to choose.
    systemBox.setEnabled(!deviceDefinesSpeakers);

    if (message.previousCaptureIndex != CaptureManager::noDevice)
        CaptureManager::getInstance()->setDeviceIndex(message.previousCaptureIndex);

    // A scan can renumber the devices, so the old index might now point to another one. Clearing
    // it keeps a declined change from going back to the wrong device.
    previousOutputIndex = -1;
    fillOutputBox();
    refreshConfigurationControls();

    const int index = preferredDeviceIndex(message.previousDeviceKey);
    // Device 0 gets id 1, while a device that is not connected gives id 0 and leaves the box
    // without a selection.
    outputBox.setSelectedId(AudioManager::getInstance()->getDeviceInfo(index).connected ? index + 1 : 0,
                            juce::dontSendNotification);
    // Called by hand because the selection above was made without a notification.
    outputDeviceChanged();
}

void SoundSetupComponent::fillOutputBox()
{
    const auto& audio = *AudioManager::getInstance();
    outputBox.clear(juce::dontSendNotification);

    juce::String group;
    for (int index = 0; index < audio.getNumDevices(); ++index)
    {
        const auto entry = audio.getDeviceInfo(index);
        // The exchange stores the new group and returns the one before, so a heading is added only
        // where the group changes. Groups A, A, B give a heading before the first and third
        // devices; a first device with an empty group gets none.
        if (std::exchange(group, entry.group) != entry.group)
            outputBox.addSectionHeading(group);

        outputBox.addItem(entry.getDisplayName() + (entry.connected ? "" : " " + juce::translate("SS_NotConnected")),
                          index + 1);
        outputBox.setItemEnabled(index + 1, entry.connected);
    }
}

void SoundSetupComponent::handleDocumentReset()
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);
    document->modified = false;
}

/** Only shows what was loaded: applying the device again would overwrite the project's channels. */
void SoundSetupComponent::refreshFromProject()
{
    const auto& audio = *AudioManager::getInstance();
    const auto entry = audio.getCurrentDevice();

    // This becomes the device to which a declined change returns. An index of -1 would turn into
    // id 0 below, which clears the selection.
    previousOutputIndex = audio.getCurrentDeviceIndex();
    outputBox.setSelectedId(previousOutputIndex + 1, juce::dontSendNotification);
    fillChannelCountBox(entry);
    if (deviceDefinesSpeakers && entry.hasDevice())
        showSystemOfDevice(entry);
    refreshConfigurationControls();

    if (entry.connected)
        updateStepBarForDevice(entry);

    // A project that was saved while its device was away has no filter sizes.
    if (const auto document = kavri::currentDocument(); entry.hasDevice() && document->topology.empty())
        document->readDeviceTopology(entry.name, *entry.device);

    // The toggles take their state only in their constructor, so the area is built anew. Passing
    // true selects exactly the project's rates among the standard ones, not the defaults for a
    // device.
    sampleRateArea.reset();
    buildSampleRateArea(true);
}
