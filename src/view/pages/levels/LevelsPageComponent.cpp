/*
 * Brings the levels panel in line with the project and the audio devices. A refresh drops the old
 * channel map where needed, opens the devices, builds a new map from the document and the playback
 * device, and then sets and shows the gains. Signals from the project and the device managers
 * either start a refresh or clear the flags that hold back the starting gain and the volume cap.
 * The slider works the other way, from a position through gainAtPosition to the capture path.
 */
#include "LevelsPageComponent.h"

#include "InputGain.h"
#include "audio/AudioManager.h"
#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/Features.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/look/KavriLookAndFeel.h"
#include "view/workflow/WorkflowManager.h"

namespace
{
constexpr float percent = 0.01f;

constexpr int inputGainTop = 8;
constexpr int outputVolumeTop = 40;
constexpr int lineHeight = 24;
constexpr int sliderLeft = 120;
constexpr int sliderWidth = 175;
constexpr int channelMapTop = 100;

bool hasCaptureDevice()
{
    return CaptureManager::getInstance()->getDeviceIndex() != CaptureManager::noDevice;
}
} // namespace

LevelsPageComponent::LevelsPageComponent()
{
    inputGainSlider.setComponentID("InputGain");
    inputGainSlider.setRange(0, 1);
    inputGainSlider.getProperties().set(KavriLookAndFeel::thresholdProperty, unityGainPosition);
    addListener(inputGainSlider, [this](double position) { setInputGain(position); });
    addDoubleClickListener(inputGainSlider, [this] { resetInputGain(); });

    addAndMakeVisible(inputGainSlider);
    addAndMakeVisible(outputVolume.slider);
    addAndMakeVisible(outputVolume.text);

    projectLoaded = DataProxy::getInstance()->dataRefreshed.connect([this] { onProjectReloaded(); });
    // The device may change on any thread, so this handler and the next touch only an atomic flag
    // and leave the components alone.
    captureChanged = CaptureManager::getInstance()->parametersChanged.connect([this] { inputGainApplied = false; });
    playbackChanged = AudioManager::getInstance()->deviceChanged.connect([this] { outputVolumeCapped = false; });
    refreshChannelMap(true);
}

void LevelsPageComponent::onProjectReloaded()
{
    if (channelMaps != nullptr)
        refreshChannelMap(true);
}

void LevelsPageComponent::refreshChannelMap(bool force)
{
    const auto document = kavri::currentDocument();
    const auto playback = AudioManager::getInstance()->getCurrentDevice();
    // The old map goes before the devices are opened, and its destructor stops a signal that is
    // still playing. Without a playback device the map is dropped even when the refresh is not
    // forced.
    if (force || !playback.hasDevice() || document->channels > 0)
        channelMaps.reset();

    openAudioDevices(*document, CaptureManager::getInstance()->getDeviceIndex(), document->recChannel);
    if (playback.hasDevice() && document->channels > 0)
        buildChannelMap(*document, playback);

    // The starting gain is applied before showInputGain reads the state back, so the slider shows
    // the value just set.
    applyInitialInputGain();
    showInputGain();
    capOutputVolume(playback);
    outputVolume.refresh();
}

void LevelsPageComponent::buildChannelMap(kavri::KavriDocument& document, const DeviceEntry& playback)
{
    channelMaps = std::make_unique<ChannelMapsComponent>(planChannelMap(document, playback));
    addAndMakeVisible(*channelMaps);
    // The panel's own size has not changed, so JUCE would not lay out the new map by itself.
    resized();

    // The stream takes its outputs from the records, which may only now have been made.
    channelMaps->writeToDocument(document);
    AudioManager::getInstance()->tryStartAudioStream();
    WorkflowManager::getInstance()->unlockUpTo(PageKind::measurements);
}

void LevelsPageComponent::stopTestSignals()
{
    if (channelMaps != nullptr)
        channelMaps->stopTestSignals();
}

void LevelsPageComponent::applyInitialInputGain()
{
    const int gainPercent = features::initialInputGainPercent.get();
    // The exchange stands last, so the flag is set only when there is both a device and a gain to
    // apply. A setting of 50 applies a gain of 0.5, and 0 leaves the device as it is.
    if (gainPercent > 0 && hasCaptureDevice() && !inputGainApplied.exchange(true))
        applyInputGain(static_cast<float>(gainPercent) * percent);
}

void LevelsPageComponent::capOutputVolume(const DeviceEntry& playback)
{
    const float cap = static_cast<float>(features::maxOutputVolumePercent.get()) * percent;
    // A cap of 0 turns this off. The flag takes the result of the call, so an attempt that returns
    // false is repeated at the next refresh.
    if (cap > 0 && playback.hasDevice() && !outputVolumeCapped && playback.device->getMasterVolume(nullptr, 0) > cap)
        outputVolumeCapped = playback.device->setMasterVolume(cap);
}

void LevelsPageComponent::showInputGain()
{
    // The -1 stands for no device and joins the negative result of a fader that cannot be read.
    // Both show the slider at 0 and disabled.
    const double gain = hasCaptureDevice() ? readInputGain() : -1;
    // Without notification, since the listener would apply the value just read to the capture
    // device again.
    inputGainSlider.setValue(positionOfGain(std::max(gain, 0.0)), juce::dontSendNotification);
    inputGainSlider.setEnabled(gain >= 0);

    if (gain >= 0)
        inputGainSlider.setTooltip(
            CaptureManager::getInstance()->getCaptureDeviceName(CaptureManager::NameForm::display));
    else
        inputGainSlider.setTooltip(hasCaptureDevice() ? "Recording device has no gain control"
                                                      : "No recording device has been selected");
}

void LevelsPageComponent::setInputGain(double position)
{
    applyInputGain(gainAtPosition(position));
}

void LevelsPageComponent::resetInputGain()
{
    // setValue notifies the listeners by default, so the new position reaches the device through
    // setInputGain.
    inputGainSlider.setValue(unityGainPosition);
}

void LevelsPageComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::black);
    g.setFont(15.0f);
    g.drawText("Input gain", 4, inputGainTop, 150, lineHeight, juce::Justification::centredLeft, false);
    g.drawText("Output volume", 4, outputVolumeTop, 150, lineHeight, juce::Justification::centredLeft, false);

    g.setColour(juce::Colours::grey);
    g.setFont(10.0f);
    // The scale marks are placed by hand. The slider's unity point lies near 120 + 0.7 * 175 =
    // 242, and this box is centred on 239, so a change to the slider's bounds or to
    // unityGainPosition means moving both marks.
    g.drawText("0", 229, 0, 20, 12, juce::Justification::centred);
    g.drawText("+20", 265, 0, 40, 12, juce::Justification::centred);
}

void LevelsPageComponent::resized()
{
    inputGainSlider.setBounds(sliderLeft, inputGainTop, sliderWidth, lineHeight);
    outputVolume.slider.setBounds(sliderLeft, outputVolumeTop, sliderWidth, lineHeight);
    outputVolume.text.setBounds(300, outputVolumeTop, getWidth() - 324, lineHeight);
    if (channelMaps != nullptr)
        channelMaps->setBounds(getLocalBounds().withTrimmedTop(channelMapTop));
}
