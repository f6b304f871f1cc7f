/*
 * Builds a widget and a selector button for each room on offer, shows one widget at a time and
 * hands measurement events to it. createRooms fills the map that the other methods rely on, and
 * getCurrentWidget throws if the current type is not in it. Signals of the widgets are passed on
 * to the container's own listeners, while a press on a selector button leads to selectRoom, which
 * also writes the choice to the project.
 */
#include "MeasurementsContainer.h"

#include "core/Features.h"
#include "model/KavriFileManager.h"

namespace
{
constexpr int selectorColumnWidth = 135;
const juce::Colour bandColour{0xffd9d9d9};
} // namespace

bool MeasurementsContainer::createRooms(bool force)
{
    const auto document = kavri::currentDocument();
    // A rebuild destroys the old widgets, so a reference obtained from getCurrentWidget must not
    // be kept across this call.
    const bool rebuilds = force || rooms.empty() || document->channels != builtForChannels;
    if (rebuilds)
    {
        builtForChannels = document->channels;
        buildRooms();
    }

    const auto stored = static_cast<ERoomType>(document->roomType);
    // A stored type that is not on offer falls back to the first key of the map, which requires at
    // least one room. selectRoom then writes the fallback to the project.
    const auto type = rooms.contains(stored) ? stored : rooms.begin()->first;
    // The other rooms get an empty list, which clears marks left from an earlier state.
    for (const auto& [each, widget] : rooms)
        widget->restorePositions(each == type ? document->getMeasurementIds() : std::vector<unsigned>());

    selectRoom(type);
    // Restored measurements settle the room just as new ones do.
    setRoomButtonsBlocked(getCurrentWidget().hasPassedPosition());
    return rebuilds;
}

void MeasurementsContainer::buildRooms()
{
    rooms.clear();
    changeMode(defaultViewMode());
    for (const auto& room : roomsNamedIn(features::roomTypes.get()))
        addRoomWidget(room);
    // New children don't trigger a layout while the container keeps its size, and the selector
    // buttons stay hidden until resized shows them.
    resized();
}

void MeasurementsContainer::addRoomWidget(const BasicRoom& room)
{
    auto& widget = *(rooms[room.type] = std::make_unique<MeasurementWidget>(room, *this));
    widget.roomsBlocked.connect([this](bool blocked) { setRoomButtonsBlocked(blocked); });
    // A signal can itself serve as a slot, so an emission goes straight on to the container's
    // listeners.
    widget.microphoneClicked.connect(positionSelected);
    widget.measurementRemoved.connect(measurementRemoved);
    // The type is captured by value because `room` is gone once the loop in buildRooms ends.
    widget.selectorButton.clicked.connect([this, type = room.type] { selectRoom(type); });
    addChildComponent(widget);
    addChildComponent(widget.selectorButton);
}

void MeasurementsContainer::selectRoom(ERoomType type)
{
    currentRoom = type;
    for (const auto& [each, widget] : rooms)
    {
        widget->setVisible(each == type);
        widget->selectorButton.selected = each == type;
    }
    // Needs currentRoom to be set already, since getCurrentWidget looks it up.
    getCurrentWidget().selectNextPosition();
    repaint();

    const auto document = kavri::currentDocument();
    document->set(document->roomType, static_cast<int>(type));
}

void MeasurementsContainer::setRoomButtonsBlocked(bool blocked)
{
    for (const auto& [type, widget] : rooms)
        widget->selectorButton.blocked = blocked;
}

void MeasurementsContainer::setViewMode(ViewMode newMode)
{
    for (const auto& [type, widget] : rooms)
        widget->changeMode(newMode);
}

void MeasurementsContainer::startedMeasurement(MeasurementPtr measurement, int position)
{
    // Blocks at the start, before any position has passed, so that the later events of this
    // measurement reach the same widget.
    setRoomButtonsBlocked(true);
    getCurrentWidget().startedMeasurement(measurement, position);
}

void MeasurementsContainer::stoppedMeasurement(MeasurementPtr measurement, int position)
{
    getCurrentWidget().stoppedMeasurement(measurement, position);
}

void MeasurementsContainer::finishedMeasurement(MeasurementPtr measurement, int position)
{
    getCurrentWidget().finishedMeasurement(measurement, position);
}

void MeasurementsContainer::completedProcessing(int position, bool failed)
{
    getCurrentWidget().completedProcessing(position, failed);
}

void MeasurementsContainer::resized()
{
    auto area = getLocalBounds();
    auto column = area.removeFromLeft(offersChoice() ? selectorColumnWidth : 0);
    for (const auto& [type, widget] : rooms)
    {
        widget->setBounds(area);
        // Integer division: 602 pixels for 4 rooms give 150 each, and the last 2 stay empty.
        widget->selectorButton.setBounds(column.removeFromTop(getHeight() / static_cast<int>(rooms.size())));
        widget->selectorButton.setVisible(offersChoice());
    }
}

/** The current room's button reads as a tab that is open towards its widget. */
void MeasurementsContainer::paint(juce::Graphics& g)
{
    if (!offersChoice())
        return;

    using Gradient = juce::ColourGradient;
    const auto white = juce::Colours::white;
    g.fillAll(white);

    const auto band = getCurrentWidget().selectorButton.getBounds();
    // The vertical line is left out beside the current button. With a height of 600 and a button
    // from 150 to 300, it is drawn from 0 to 150 and from 300 to 600.
    const juce::Rectangle edge(selectorColumnWidth, 0, 1, getHeight());
    const auto above = edge.withBottom(band.getY());
    g.setGradientFill(Gradient::vertical(white, bandColour, above));
    g.fillRect(above);

    const auto below = edge.withTop(band.getBottom());
    g.setGradientFill(Gradient::vertical(bandColour, white, below));
    g.fillRect(below);

    g.setGradientFill(Gradient::horizontal(white, bandColour, band));
    // A button at the very top needs no upper line, so the line moves to -1, where it is clipped.
    g.fillRect(1, band.getY() == 0 ? -1 : band.getY(), selectorColumnWidth, 1);
    g.fillRect(1, band.getBottom(), selectorColumnWidth, 1);
}
