/*
 * Shows one room with its microphone markers and moves each marker through its states as a
 * measurement runs. The manager's callbacks set a marker's state, after which selectNextPosition
 * picks the position to measure next. A click selects a marker and may offer the delete button,
 * which leads through a confirmation to the removal of the data. The measuring flag and
 * removedPosition tie these paths together: the first holds the next position still during a
 * recording, the second marks a removal whose averaging has not reported back.
 */
#include "MeasurementWidget.h"

#include "MeasurementRemoval.h"
#include "MeasurementsContainer.h"
#include "core/Prompts.h"
#include "core/ResourceManager.h"
#include "core/SettingKeys.h"

namespace
{
constexpr int pointerX = 10;
constexpr juce::Point<int> hotMicOffset{-2, -25};
} // namespace

MeasurementWidget::MeasurementWidget(const BasicRoom& shownRoom, MeasurementsContainer& owner)
    : MicrophonesHolder(static_cast<Component&>(*this)), room(shownRoom), container(owner)
{
    // The pick goes to the container and not straight to this widget, whose own mode changes only
    // through changeMode.
    viewSwitch.viewModeChanged.connect([this](ViewMode picked) { container.changeMode(picked); });
    addAndMakeVisible(viewSwitch);

    deleteButton.clicked.connect([this] { deleteMeasurement(); });
    deleteButton.setAlwaysOnTop(true);
    addChildComponent(deleteButton);

    markerAt(BasicRoom::positionCount - 1);
}

void MeasurementWidget::microphoneAdded(Microphone& marker)
{
    marker.clicked.connect([this](unsigned position) { onMicrophoneClicked(position); });
    marker.lostFocus.connect([this] { hideDeleteButton(); });
    // Laid out at once, since a marker may be added when no resize follows.
    layoutMicrophones(room.getView(getViewMode()));
}

void MeasurementWidget::restorePositions(const std::vector<unsigned>& measured)
{
    hideDeleteButton();
    showMeasured(measured);
}

void MeasurementWidget::selectNextPosition()
{
    // Ready only marks the next position, so it is taken back before a new choice. A marker that
    // has moved on, to Measuring or Failed for instance, keeps its state.
    if (nextPosition && markerAt(*nextPosition).getState() == Microphone::Ready)
        markerAt(*nextPosition).setState(Microphone::NotTaken);
    nextPosition.reset();
    repaint();

    const unsigned next = nextPositionIndex();
    // Indexes start at 0: with a maximum of 5, positions 0 to 4 can be taken and 5 reaches the
    // limit. nextPosition then stays empty, and paint draws no microphone.
    limitReached = next >= static_cast<unsigned>(settings::maxNumberOfMeasurements.get());
    if (limitReached)
        return;

    // A failed position comes next at once, and must go on showing that it failed.
    nextPosition = next;
    if (auto& marker = markerAt(next); marker.getState() == Microphone::NotTaken)
        marker.setState(Microphone::Ready);
    container.positionLimitChanged(limitReached);
}

void MeasurementWidget::setMeasuring(int position, Microphone::State state)
{
    measuring = state == Microphone::Measuring;
    // The state must be set before the next position is chosen, since the choice depends on it. A
    // stopped recording goes back to NotTaken, and its position can be chosen again.
    markerAt(static_cast<unsigned>(position)).setState(state);
    if (!measuring)
        selectNextPosition();
    repaint();
}

void MeasurementWidget::startedMeasurement(MeasurementPtr, int position)
{
    setMeasuring(position, Microphone::Measuring);
}

void MeasurementWidget::stoppedMeasurement(MeasurementPtr, int position)
{
    setMeasuring(position, Microphone::NotTaken);
}

void MeasurementWidget::finishedMeasurement(MeasurementPtr, int position)
{
    setMeasuring(position, Microphone::Processing);
}

void MeasurementWidget::completedProcessing(int position, bool failed)
{
    // This report belongs to the averaging after a removal. Passing it on would mark the emptied
    // position as Passed or Failed.
    if (removedPosition == static_cast<unsigned>(position))
        removedPosition.reset();
    else
        setProcessingResult(static_cast<unsigned>(position), failed);
}

void MeasurementWidget::setProcessingResult(unsigned position, bool failed)
{
    markerAt(position).setState(failed ? Microphone::Failed : Microphone::Passed);
    // During a recording the next position is the one being measured, so a result for an earlier
    // one must not move it. setMeasuring makes the choice when the recording ends.
    if (!measuring)
        selectNextPosition();
}

void MeasurementWidget::onMicrophoneClicked(unsigned position)
{
    selectedPosition = position;
    placeDeleteButton();
    // Only a passed position can be deleted here; a click on another marker hides the button that
    // an earlier click left visible.
    deleteButton.setVisible(markerAt(position).getState() == Microphone::Passed);
    microphoneClicked(position);
}

bool MeasurementWidget::confirmRemoval() const
{
    const auto refuse = [](const char* reason)
    {
        Prompts::get().showMessage(Prompts::Icon::InfoIcon, "Remove measurement", reason);
        return false;
    };

    // Asked before the busy check, so that a removal under way gets its own message even if its
    // jobs have set busy as well.
    if (removedPosition)
        return refuse("A measurement is being removed. Please, wait for it to complete and try again");
    if (measuring || container.busy)
        return refuse("A measurement is being taken. Please, wait for it to complete and try again");
    // Positions count from 0 but are shown from 1, so position 0 appears as measurement 1.
    return Prompts::get().ask(Prompts::Icon::InfoIcon, "Delete measurement",
                              "Delete measurement " + juce::String(selectedPosition + 1) + " ?");
}

void MeasurementWidget::deleteMeasurement()
{
    if (!confirmRemoval())
        return;

    // Set before the data goes, so that listeners who choose the next position, and the check for
    // passed ones below, no longer count this marker.
    markerAt(selectedPosition).setState(Microphone::NotTaken);
    hideDeleteButton();
    removeMeasurement(selectedPosition);
    measurementRemoved(selectedPosition);

    // Runs after the listeners have been told, so that a lock on filter design is not undone by
    // one that unlocks pages. The position is remembered only when averaging has started, as
    // otherwise no report would come to clear it.
    if (averageAgainOrLockDesign(selectedPosition))
        removedPosition = selectedPosition;
    if (!hasPassedPosition())
        roomsBlocked(false);
}

void MeasurementWidget::setViewMode(ViewMode newMode)
{
    viewSwitch.changeMode(newMode);
    // The widget keeps its size, so JUCE would not call this. The new mode is already stored, and
    // the markers move to the places of the new view.
    resized();
    repaint();
}

void MeasurementWidget::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::white);
    g.fillRect(getLocalBounds().reduced(1));

    const auto picture = getImage(room.getView(getViewMode()).picture);
    // The picture is raised by the height of the view switch, which takes up the bottom edge.
    g.drawImageAt(picture, getWidth() / 2 - picture.getWidth() / 2 + 1,
                  getHeight() / 2 - picture.getHeight() / 2 - DimensionsSwitch::height);

    if (selectorButton.isVisible())
    {
        const auto pointer = getImage(ImageId::pointer);
        g.drawImageAt(pointer, pointerX, selectorButton.getBounds().getCentreY() - pointer.getHeight() / 2);
    }

    if (nextPosition)
    {
        // The microphone is drawn from its marker's corner, 2 to the left and 25 up: a marker at
        // 288, 157 puts it at 286, 132.
        const auto corner = markerAt(*nextPosition).getPosition() + hotMicOffset;
        g.drawImageAt(getImage(measuring ? ImageId::hotMicActive : ImageId::hotMic), corner.x, corner.y);
    }
}

void MeasurementWidget::resized()
{
    layoutMicrophones(room.getView(getViewMode()));
    placeDeleteButton();
    viewSwitch.setBounds(getWidth() / 2 - DimensionsSwitch::width / 2, getHeight() - DimensionsSwitch::height,
                         DimensionsSwitch::width, DimensionsSwitch::height);
}
