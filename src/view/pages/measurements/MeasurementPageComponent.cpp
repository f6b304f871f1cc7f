/*
 * Runs the measurement step: it starts and stops recordings and keeps the button, the waveform and
 * the rooms in line with them. The measurement manager calls the page and the rooms directly; the
 * page only posts messages there and changes its own controls when they arrive. Signals from the
 * rooms lead to showing a stored recording or clearing the waveform. A reloaded project rebuilds
 * the rooms, since the markers and the waveform would otherwise show the old one.
 */
#include "MeasurementPageComponent.h"

#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/Prompts.h"
#include "measurement/MeasurementManager.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

namespace
{
constexpr unsigned sweetSpot = 0;

constexpr int roomsTop = 60;
constexpr double roomsShareOfWidth = 0.7;
constexpr int waveformHeight = 120;
constexpr int waveformGap = 10;
constexpr int minLabelWidth = 200;
constexpr int labelGap = 20;
constexpr int usualStepCount = 3;
} // namespace

MeasurementPageComponent::MeasurementPageComponent()
{
    startButton.setComponentID("StartStop");
    levelMeter.setName("VuMeter");
    for (auto* child : std::initializer_list<Component*>{&startButton, &waveform, &rooms, &levelMeter})
        addAndMakeVisible(child);
    addStepLabels();
    resetStartButton();

    rooms.createRooms(true);
    // These connections need no handle, because the signals belong to the rooms, which the page
    // owns. The hub outlives the page, so its connection is kept in a scoped one.
    rooms.positionLimitChanged.connect([this](bool limitReached) { onPositionLimitChanged(limitReached); });
    rooms.positionSelected.connect([this](unsigned position) { showPositionRecording(position); });
    rooms.measurementRemoved.connect([this](unsigned) { onMeasurementRemoved(); });
    projectLoaded = DataProxy::getInstance()->dataRefreshed.connect([this] { onProjectLoaded(); });

    MeasurementManager::getInstance()->addListener(this);
    MeasurementManager::getInstance()->addListener(&rooms);
}

MeasurementPageComponent::~MeasurementPageComponent()
{
    // Both leave the manager here, before the members are destroyed, or it would go on calling a
    // page and rooms that no longer exist.
    MeasurementManager::getInstance()->removeListener(&rooms);
    MeasurementManager::getInstance()->removeListener(this);
}

void MeasurementPageComponent::addStepLabels()
{
    for (int step = 1;; ++step)
    {
        const auto key = "Step_" + juce::String(step);
        const auto text = juce::translate(key);
        // JUCE returns the key itself when there is no translation, which ends the list. The
        // numbers must therefore have no gap: with Step_1, Step_2 and Step_4 only two labels
        // appear.
        if (text == key)
            return;

        auto* label = stepLabels.add(std::make_unique<juce::Label>("", juce::String(step) + ". " + text));
        label->setFont(juce::Font(20.0f, juce::Font::bold));
        label->setColour(juce::Label::textColourId, juce::Colours::grey);
        label->setJustificationType(juce::Justification::centredTop);
        addAndMakeVisible(label);
    }
}

void MeasurementPageComponent::stepShown()
{
    const auto document = kavri::currentDocument();
    openAudioDevices(*document, CaptureManager::getInstance()->getDeviceIndex(), document->recChannel);
    if (rooms.createRooms(false) || document->getMeasurementIds().empty())
        clearWaveform();
}

void MeasurementPageComponent::startedMeasurement(MeasurementPtr measurement, int)
{
    postMessage(new MeasurementStartedMessage(std::move(measurement)));
}

void MeasurementPageComponent::stoppedMeasurement(MeasurementPtr measurement, int)
{
    postMessage(new MeasurementStoppedMessage(std::move(measurement)));
}

void MeasurementPageComponent::completedProcessing(int position, bool failed)
{
    postMessage(new ProcessingCompletedMessage(position, failed));
}

void MeasurementPageComponent::handleTypedMessage(const MeasurementStartedMessage& message)
{
    waveform.setMeasurement(message.measurement, true);
}

/** The rooms have marked the result already; a failure is shown again only while the user can act on it. */
void MeasurementPageComponent::handleTypedMessage(const ProcessingCompletedMessage& message)
{
    if (message.failed && startButton.isEnabled())
        rooms.getCurrentWidget().completedProcessing(message.position, true);
}

void MeasurementPageComponent::startMeasurement()
{
    auto& prompts = Prompts::get();
    // Checked before a position is asked for, since at the limit the next index lies outside the
    // allowed range.
    if (rooms.getCurrentWidget().isLimitReached())
        return prompts.showMessage(
            Prompts::Icon::InfoIcon, "Measurements limit reached",
            "You have reached the limit of measurements allowed. No more measurements can be taken.");

    const unsigned position = rooms.getCurrentWidget().nextPositionIndex();
    if (position == sweetSpot)
        prompts.showMessage(Prompts::Icon::WarningIcon, juce::translate("IMPORTANT!"),
                            juce::translate("FirstMeasurementWarningText"));

    // On failure the button has not been touched yet and still offers Start.
    if (!MeasurementManager::getInstance()->startMeasurementSequence(position))
        return prompts.showMessage(Prompts::Icon::WarningIcon, "Measurement start failed",
                                   "Check all selected devices for correct functionality");

    // Icon, text and action change together. A stop or finish that comes in meanwhile is a posted
    // message, handled after this method, so its reset to Start is not overwritten.
    startButton.setIcon(ImageId::stop);
    startButton.setButtonText("Stop");
    addListener(startButton, [this] { stopMeasurement(); });
}

void MeasurementPageComponent::stopMeasurement()
{
    MeasurementManager::getInstance()->stopMeasurement();
}

void MeasurementPageComponent::resetStartButton()
{
    waveform.stopRefreshing();
    startButton.setIcon(ImageId::start);
    startButton.setButtonText(juce::translate("Start"));
    addListener(startButton, [this] { startMeasurement(); });
}

void MeasurementPageComponent::onProjectLoaded()
{
    rooms.createRooms(true);
    clearWaveform();
}

void MeasurementPageComponent::onMeasurementRemoved()
{
    // The waveform may be showing the recording that has just gone. The next position is then
    // chosen anew, as the freed one may come first.
    clearWaveform();
    rooms.getCurrentWidget().selectNextPosition();
    if (!kavri::currentDocument()->getMeasurementIds().empty())
        WorkflowManager::getInstance()->unlockUpTo(PageKind::filterDesign);
}

void MeasurementPageComponent::showPositionRecording(unsigned position)
{
    // A click on a marker must not replace the recording in progress.
    if (waveform.isLive())
        return;

    const auto document = kavri::currentDocument();
    // The lock covers both the search and the copying of the entry. It is declared after the
    // document, and so is released before the document pointer goes.
    const juce::ScopedLock locked(document->lock);
    const auto found = document->measurements.find(position);
    // A position that has not been measured gives nullptr, which empties the waveform.
    waveform.setMeasurement(found != document->measurements.end() ? found->second : nullptr);
}

void MeasurementPageComponent::resized()
{
    const int width = getWidth();
    const int waveformTop = getHeight() - waveformHeight;
    // The usual count avoids a division by zero when no step has a translation.
    const int column = width / (stepLabels.isEmpty() ? usualStepCount : stepLabels.size());

    // At a width of 900, three steps give columns of 300 and labels of 280, each 10 from its
    // column's left edge. Below 200 per column the labels keep their minimum width and overlap
    // evenly on both sides.
    const int labelWidth = std::max(minLabelWidth, column - labelGap);
    for (int step = 0; step < stepLabels.size(); ++step)
        stepLabels[step]->setBounds(step * column + (column - labelWidth) / 2, 10, labelWidth, 50);

    rooms.setBounds(0, roomsTop, static_cast<int>(width * roomsShareOfWidth), waveformTop - waveformGap - roomsTop);
    // Centred in the last column: with a width of 900 and columns of 300, the button runs from 710
    // to 790.
    startButton.setBounds(width - column / 2 - 40, 260, 80, 30);
    levelMeter.setBounds(width - 145, waveformTop - waveformGap - 24, 152, 24);
    waveform.setBounds(0, waveformTop, width, waveformHeight);
}
