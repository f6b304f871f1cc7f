/*
 * Scans for devices, then sets up the playback device and the first available microphone without
 * asking the user anything. startScan() queues a job, whose DevicesRescannedMessage leads to
 * devicesRescanned(); that fills the three text lines, writes the result to the current document
 * and decides how far the workflow is unlocked. The levels page opens only when both the playback
 * device and the microphone are ready. A rescan by the user resets the pages and clears the hints
 * first, then takes the same path.
 */
#include "SingleDeviceSetupComponent.h"

#include "SpeakerLayout.h"

#include "audio/AudioManager.h"
#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/Text.h"
#include "core/TimedMessageTask.h"
#include "model/KavriFileManager.h"
#include "view/pages/inputs/MicrophoneCalibration.h"
#include "view/workflow/WorkflowManager.h"

namespace
{

constexpr int hintDurationMs = 25000;
constexpr float fontHeight = 20.0f;
constexpr int captionPitch = 40;

void showHint(const juce::String& text, bool shown)
{
    // Removing the text first keeps a repeated scan from showing the same hint twice, and is all
    // that happens when `shown` is false.
    TimedMessageTask::removeMessage(text);
    if (shown)
        TimedMessageTask::show(text, hintDurationMs);
}

} // namespace

SingleDeviceSetupComponent::SingleDeviceSetupComponent()
{
    for (auto* line : {&deviceLine, &speakerSystemLine, &microphoneLine})
    {
        line->setFont(juce::Font(fontHeight, juce::Font::bold));
        line->setColour(juce::Label::textColourId, juce::Colour(0xff404040));
        addAndMakeVisible(line);
    }

    addAndMakeVisible(rescanButton);
    addListener(rescanButton, [this] { rescanDevices(); });
    setSize(600, 400);
    startScan(true);
}

void SingleDeviceSetupComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::black);
    g.setFont(fontHeight);
    // The exchange hands out the current y and then moves it on, so the captions are drawn at 4,
    // 44 and 84, next to the labels that resized() puts at 7, 46 and 87.
    for (int y = 4; const auto* caption : {"Playback Device", "Speaker System", "Microphone"})
        g.drawText(caption, 4, std::exchange(y, y + captionPitch), 180, 30, juce::Justification::centredRight, true);
}

void SingleDeviceSetupComponent::resized()
{
    // As wide as the page, which the text about several devices needs.
    constexpr int left = 216;
    deviceLine.setBounds(left, 7, getWidth() - left, 24);
    speakerSystemLine.setBounds(left, 46, getWidth() - left, 24);
    microphoneLine.setBounds(left, 87, getWidth() - left, 24);
    rescanButton.setBounds(left, 160, 120, 24);
}

void SingleDeviceSetupComponent::startScan(bool firstScan)
{
    // The button stays disabled until devicesRescanned(), so that the user cannot queue a second
    // scan while one is under way.
    rescanButton.setEnabled(false);
    for (auto* line : {&deviceLine, &speakerSystemLine, &microphoneLine})
        line->setText(juce::translate("SC_Initializing"), juce::dontSendNotification);
    DspJobManager::getInstance()->addJob(std::make_unique<RescanAudioDevicesJob>(*this, firstScan));
}

void SingleDeviceSetupComponent::rescanDevices()
{
    WorkflowManager::getInstance()->resetPages();
    showHint(juce::translate("SCE02"), false);
    showHint(juce::translate("SCE03"), false);
    startScan(false);
}

void SingleDeviceSetupComponent::devicesRescanned()
{
    rescanButton.setEnabled(true);
    showHint(juce::translate("SCE02"), AudioManager::getInstance()->getNumDevices() == 0);

    // Both calls are made even if the first fails, so that the microphone line does not keep its
    // initializing text. Joining them with && would skip the second.
    const bool deviceReady = setUpSingleDevice();
    const bool microphoneReady = setUpMicrophone();

    auto& workflow = *WorkflowManager::getInstance();
    if (!deviceReady || !microphoneReady)
        workflow.resetPages();
    // After a failure the user gets no further than this page, where the lines tell what is wrong
    // and the devices can be scanned again.
    workflow.unlockUpTo(deviceReady && microphoneReady ? PageKind::levels : PageKind::setup);
}

bool SingleDeviceSetupComponent::setUpSingleDevice()
{
    auto& audio = *AudioManager::getInstance();
    const auto entry = audio.getDeviceInfo(0);
    const auto fail = [this](const juce::String& device, const juce::String& speakerSystem)
    {
        showDevice(device, speakerSystem);
        return false;
    };

    // More than one device is refused even if the first would work, and leaves the speaker system
    // line blank.
    if (const auto count = static_cast<unsigned>(audio.getNumDevices()); count > 1)
        return fail(StringFormatter(juce::translate("SC_MultipleDevicesConnected")).arg(count), {});
    // hasDevice() comes first because the device pointer is used right after it. With no devices
    // at all, entry 0 has to fail here.
    if (!entry.hasDevice() || !entry.device->isConnected())
        return fail(juce::translate("SC_NoDeviceConnected"), juce::translate("SC_NoDeviceConnected"));
    if (!audio.selectDevice(0))
        return fail(juce::translate("SC_FailedToEnableDevice"), juce::translate("SC_FailedToEnableDevice"));

    configureProject(entry);
    return true;
}

void SingleDeviceSetupComponent::configureProject(const DeviceEntry& entry)
{
    const auto document = kavri::currentDocument();
    auto layout = readSpeakerLayout(entry, document->customSystem);
    showDevice(entry.group + " - " + entry.getDisplayName(), describeLayout(layout));
    document->readDeviceTopology(entry.name, *entry.device);

    // Replaces the index that each output came with by its position, which storeChannels() then
    // writes to the project. The third channel thus gets output 2.
    for (int position = 0; auto& output : layout)
        output.index = position++;

    // Held over all the writes below, so that a thread taking the same lock cannot see new
    // channels with old groups. storeChannels() locks again, which works because a
    // juce::CriticalSection is re-entrant.
    const juce::ScopedLock locked(document->lock);
    storeChannels(*document, layout);
    document->systemGroups = groupPairedChannels(layout);
    // A device that lists no outputs leaves the project's channel count as it was instead of
    // setting it to zero.
    if (!layout.empty())
        document->set(document->channels, static_cast<unsigned>(layout.size()));
    document->set(document->customSystem, true);
    document->set(document->playback, entry.getKey());
}

void SingleDeviceSetupComponent::showDevice(const juce::String& device, const juce::String& speakerSystem)
{
    deviceLine.setText(device, juce::dontSendNotification);
    speakerSystemLine.setText(speakerSystem, juce::dontSendNotification);
}

bool SingleDeviceSetupComponent::setUpMicrophone()
{
    auto& capture = *CaptureManager::getInstance();
    const auto available = capture.getAvailableDevices();
    showHint(juce::translate("SCE03"), available.empty());
    if (available.empty())
    {
        microphoneLine.setText(juce::translate("SC_NoDeviceConnected"), juce::dontSendNotification);
        return false;
    }

    // The first available microphone is taken. It is set before the name is read, since
    // getCaptureDeviceName() is given no index.
    capture.setDeviceIndex(available.front());
    microphoneLine.setText(capture.getCaptureDeviceName(CaptureManager::NameForm::display), juce::dontSendNotification);

    const auto document = kavri::currentDocument();
    // Has to precede openAudioDevices(), which is passed this channel.
    document->set(document->recChannel, 1u);
    openAudioDevices(*document, available.front(), document->recChannel);
    loadCalibration(*document, editionsCalibrationFile());
    return true;
}
