/*
 * Applies the user's choice of recording device and channel to CaptureManager and the current
 * document. refreshInputDevices() fills the device box, settles on an entry and calls
 * inputDeviceChanged(), which sets the device, drops a calibration that belonged to another one,
 * and goes on to chooseCalibration() and recordingChannelChanged(). The latter stores the channel
 * and unlocks the workflow up to the levels page. Both handlers stop early if acceptRates()
 * refuses the device. Changes made elsewhere in CaptureManager come back through
 * captureDeviceChanged().
 */
#include "InputsPageComponent.h"

#include "MicrophoneCalibration.h"

#include "audio/AudioManager.h"
#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/ApplicationFolders.h"
#include "core/ResourceManager.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "device_api/TextBuffer.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/pages/PageStyle.h"
#include "view/workflow/WorkflowManager.h"

#include <bit>

namespace
{

constexpr int playbackDeviceId = 1000;
constexpr int noneId = -1;

/** The project stores the input as one bit of a mask. */
constexpr unsigned mostInputs = 32;

// A combo box keeps id 0 for no selection, so ordinary indices move up by one: index 2 becomes id
// 3. The playback device is tested first, so its constant is never treated as an ordinary or
// negative index.
int idOf(int captureIndex)
{
    return captureIndex == CaptureManager::playbackDevice ? playbackDeviceId
           : captureIndex < 0                             ? noneId
                                                          : captureIndex + 1;
}

// Reverses idOf(). An empty selection, id 0, counts as no device just like noneId.
int captureIndexOf(int id)
{
    return id == playbackDeviceId ? CaptureManager::playbackDevice : id > 0 ? id - 1 : CaptureManager::noDevice;
}

// Needs a playback device to be present. It stops at the first name that can't be read, so the
// list may be shorter than count, and fillChannelBox() shows numbers for the rest.
juce::StringArray inputNamesOfPlaybackDevice(unsigned count)
{
    const auto entry = AudioManager::getInstance()->getCurrentDevice();
    juce::StringArray names;
    for (unsigned input = 0; input < count; ++input)
    {
        tonvale_io::TextBuffer name(128);
        if (entry.device->getInputChannelName(input, name.data(), name.size()) != tonvale_io::Result_kOk)
            break;
        names.add(toJuceString(name.c_str()));
    }
    return names;
}

} // namespace

InputsPageComponent::InputsPageComponent() : micCalibrationFiles(getApplicationFolder(FolderType::MicCalFiles))
{
    for (auto* box : {&deviceBox, &channelBox})
    {
        box->setTextWhenNoChoicesAvailable(page_style::noChoicesText);
        addAndMakeVisible(box);
    }
    deviceBox.setLookAndFeel(&comboLookAndFeel);
    channelBox.setJustificationType(juce::Justification::centred);

    fileLabel.setFont(page_style::fontHeight);
    warningLabel.setFont(page_style::fontHeight);
    warningLabel.setText("Make sure the microphone selection is correct. Using an internal laptop microphone is not "
                         "recommended.",
                         juce::dontSendNotification);
    warningIcon.setImage(getImage(ImageId::warningIcon));

    addAndMakeVisible(loadButton);
    addAndMakeVisible(clearButton);
    addAndMakeVisible(fileLabel);
    addChildComponent(warningLabel);
    addChildComponent(warningIcon);
    setSize(600, 400);

    ComboBoxListenerHandler::addListener(deviceBox, [this] { inputDeviceChanged(); });
    ComboBoxListenerHandler::addListener(channelBox, [this] { recordingChannelChanged(); });
    ButtonListenerHandler::addListener(loadButton, [this] { chooseCalibrationFile(); });
    ButtonListenerHandler::addListener(clearButton, [this] { clearCalibration(); });
    // Components may only be touched on the message thread, so the signal's handler passes the
    // update on to it. The connections are declared last in the class and so are cut first on
    // destruction, before the members that their handlers use.
    captureConnection = CaptureManager::getInstance()->parametersChanged.connect(
        [this] { messageThread.executeFunction([this] { captureDeviceChanged(); }); });
    projectConnection = DataProxy::getInstance()->dataRefreshed.connect([this] { refreshInputDevices(true); });

    refreshInputDevices(true);
}

void InputsPageComponent::paint(juce::Graphics& g)
{
    g.setColour(page_style::captionColour);
    g.setFont(page_style::fontHeight);
    g.drawText("Recording device", 4, 4, getWidth(), 24, juce::Justification::topLeft);
    g.drawText("Recording channel", 390, 4, getWidth(), 24, juce::Justification::topLeft);
    g.drawText("Microphone calibration file:", 4, 84, getWidth(), 24, juce::Justification::centredLeft);
}

void InputsPageComponent::resized()
{
    deviceBox.setBounds(0, 24, 362, 24);
    channelBox.setBounds(386, 24, 236, 24);
    warningIcon.setOriginWithOriginalSize({0, 54});
    warningLabel.setBounds(32, 50, getWidth() - 32, 32);
    fileLabel.setBounds(180, 84, getWidth() - 180, 24);
    loadButton.setBounds(0, 110, 100, 26);
    clearButton.setBounds(110, 110, 100, 26);
}

void InputsPageComponent::refreshInputDevices(bool restore)
{
    auto& capture = *CaptureManager::getInstance();
    // Read before fillDeviceBox() clears the box, so that the selection can be put back if capture
    // has no device.
    int id = deviceBox.getSelectedId();
    fillDeviceBox();

    // A project that was just loaded has chosen its own device, to which its calibration belongs.
    if (restore && capture.getDeviceIndex() == CaptureManager::noDevice)
        capture.setDeviceIndex(capture.findCaptureDevice(settings::lastSelectedInput.get()));
    // Must precede inputDeviceChanged() below, which leads to chooseCalibration(), where the flag
    // is read.
    if (restore)
        calibrationLoadedHere = false;

    // Capture's own device wins. Failing that, a restore takes the playback device if it can
    // record, and a box that stood on <<None>> gets a suggestion.
    if (capture.getDeviceIndex() != CaptureManager::noDevice)
        id = idOf(capture.getDeviceIndex());
    else if (restore && CaptureManager::capturesThroughPlaybackDevice(CaptureManager::playbackDevice))
        id = playbackDeviceId;
    else if (id == noneId)
        id = suggestDeviceId();

    // Selecting silently and then calling the handler makes it run directly, even if the id is the
    // same as before.
    deviceBox.setSelectedId(id, juce::dontSendNotification);
    inputDeviceChanged();
}

void InputsPageComponent::fillDeviceBox()
{
    const auto& capture = *CaptureManager::getInstance();
    deviceBox.clear(juce::dontSendNotification);
    for (const int index : capture.getAvailableDevices())
        deviceBox.addItem(capture.getDevice(index).name, idOf(index));

    if (CaptureManager::capturesThroughPlaybackDevice(CaptureManager::playbackDevice))
    {
        const auto entry = AudioManager::getInstance()->getCurrentDevice();
        deviceBox.addSectionHeading(entry.group);
        deviceBox.addItem(entry.getDisplayName(), playbackDeviceId);
    }
    deviceBox.addItem("<<None>>", noneId);
}

// A single device is taken as it is. Among several, the one whose name is most like a known
// microphone wins, and the first one on a tie; the preferred input remains if no name is
// recognised.
int InputsPageComponent::suggestDeviceId() const
{
    const auto& capture = *CaptureManager::getInstance();
    const auto available = capture.getAvailableDevices();
    if (available.size() == 1)
        return idOf(available.front());

    int suggested = capture.getPreferredInputIndex();
    double bestSimilarity = 0;
    for (const int index : available)
    {
        if (const auto known = micCalibrationFiles.find(capture.getDevice(index).name);
            known && known->similarity > bestSimilarity)
        {
            suggested = index;
            bestSimilarity = known->similarity;
        }
    }
    // The same shift as in idOf(): index 2 is returned as id 3.
    return suggested + 1;
}

void InputsPageComponent::inputDeviceChanged()
{
    auto& capture = *CaptureManager::getInstance();
    const int index = captureIndexOf(deviceBox.getSelectedId());

    const bool looksInternal = CaptureManager::looksLikeInternalMicrophone(capture.getDevice(index).name);
    warningLabel.setVisible(looksInternal);
    warningIcon.setVisible(looksInternal);
    fillChannelBox(index);
    if (!acceptRates(index))
        return;

    // Has to happen before setDeviceIndex(), while the old index is still there to compare with.
    // The old microphone's points must go, because chooseCalibration() looks for new ones only
    // when the project holds none.
    if (index != capture.getDeviceIndex())
        storeCalibration(*kavri::currentDocument(), {});
    capture.setDeviceIndex(index);
    if (index == CaptureManager::noDevice)
        capture.setParameters(index, capture.getChannelMask(), capture.getSampleRate());
    // The name is that of capture's current device, so it is read after the index is set.
    // refreshInputDevices() looks it up to restore the device.
    settings::lastSelectedInput.set(capture.getCaptureDeviceName(CaptureManager::NameForm::key));

    chooseCalibration();
    // fillChannelBox() selected the channel silently, so it is applied here.
    recordingChannelChanged();
}

void InputsPageComponent::fillChannelBox(int captureIndex)
{
    // The cap keeps the shift in recordingChannelChanged() at 31 or less, within a 32-bit mask.
    const unsigned count = std::min(CaptureManager::getInstance()->getNumInputChannels(captureIndex), mostInputs);
    const auto names =
        captureIndex == CaptureManager::playbackDevice ? inputNamesOfPlaybackDevice(count) : juce::StringArray();

    channelBox.clear(juce::dontSendNotification);
    for (int id = 1; std::cmp_less_equal(id, count); ++id)
        channelBox.addItem(names[id - 1].isNotEmpty() ? names[id - 1] : juce::String(id), id);

    // The lowest set bit gives the id: mask 4 has bit 2 set, so channel 3 is selected. A channel
    // that this device lacks falls back to 1.
    const int stored = std::countr_zero(kavri::currentDocument()->recChannel) + 1;
    channelBox.setSelectedId(std::cmp_less_equal(stored, count) ? stored : 1, juce::dontSendNotification);
    channelBox.setEnabled(count >= 2);
}

void InputsPageComponent::recordingChannelChanged()
{
    auto& capture = *CaptureManager::getInstance();
    if (!acceptRates(capture.getDeviceIndex()))
        return;

    // A device without inputs leaves the box empty with id 0, and the stored mask is then kept.
    if (const int id = channelBox.getSelectedId(); id > 0)
    {
        const auto document = kavri::currentDocument();
        // Channel 3 becomes 1 << 2, which is mask 4.
        document->set(document->recChannel, 1u << (id - 1));
        capture.setChannelMask(document->recChannel);
    }
    WorkflowManager::getInstance()->unlockUpTo(PageKind::levels);
}

bool InputsPageComponent::acceptRates(int captureIndex)
{
    if (checkSampleRates(*kavri::currentDocument(), captureIndex))
        return true;

    // This selection does notify, so inputDeviceChanged() runs for <<None>> and applies it, while
    // the false result ends the caller's work on the refused device.
    deviceBox.setSelectedId(noneId);
    WorkflowManager::getInstance()->unlockUpTo(PageKind::inputs);
    return false;
}

/** Only shows it. A rescan closes capture for a moment, and applying that would erase the calibration. */
void InputsPageComponent::captureDeviceChanged()
{
    deviceBox.setSelectedId(idOf(CaptureManager::getInstance()->getDeviceIndex()), juce::dontSendNotification);
}
