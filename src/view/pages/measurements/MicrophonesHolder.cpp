/*
 * Keeps a row of markers in which the index is the listening position, so there are no gaps.
 * markerAt creates missing markers and tells the subclass about each through microphoneAdded;
 * their places are set separately, by layoutMicrophones.
 */
#include "MicrophonesHolder.h"

namespace
{
constexpr int columnGap = 30;
constexpr int rowGap = 10;
} // namespace

unsigned MicrophonesHolder::nextPositionIndex() const
{
    const auto isDone = [](const auto& marker)
    { return marker->getState() == Microphone::Passed || marker->getState() == Microphone::Processing; };
    // When all markers are done this is the index after the last: 5 for five passed markers, 0 for
    // none at all. A failed position is not done and comes up again.
    return static_cast<unsigned>(std::ranges::find_if_not(markers, isDone) - markers.begin());
}

bool MicrophonesHolder::hasPassedPosition() const
{
    return std::ranges::count(markers, Microphone::Passed, &Microphone::getState) > 0;
}

Microphone& MicrophonesHolder::markerAt(unsigned position)
{
    // Asking for position 6 when 4 markers exist adds 4, 5 and 6.
    while (markers.size() <= position)
        addMicrophone();
    return *markers[position];
}

void MicrophonesHolder::addMicrophone()
{
    auto& marker = *markers.emplace_back(std::make_unique<Microphone>(static_cast<unsigned>(markers.size())));
    parent.addAndMakeVisible(marker);
    microphoneAdded(marker);
}

void MicrophonesHolder::showMeasured(const std::vector<unsigned>& positions)
{
    // Markers that are ready, measuring or processing keep their state.
    for (const auto& marker : markers)
        if (marker->getState() == Microphone::Passed || marker->getState() == Microphone::Failed)
            marker->setState(Microphone::NotTaken);

    for (const unsigned position : positions)
        if (position < absurdPosition)
            markerAt(position).setState(Microphone::Passed);
}

void MicrophonesHolder::layoutMicrophones(const BasicRoom::View& view)
{
    // Kept across the loop, because each extra marker is placed relative to the one before it.
    juce::Point<int> place;
    for (unsigned position = 0; position < markers.size(); ++position)
    {
        auto& marker = *markers[position];
        if (position < BasicRoom::positionCount)
            place = parent.getLocalBounds().getCentre() + view.positions[position];
        else if (position == BasicRoom::positionCount)
            place = {0, parent.getHeight() - 2 * marker.getHeight() - rowGap};
        else
            place.x += marker.getWidth() + columnGap;

        // With a parent 200 wide and markers 40 wide, x runs 0, 70, 140. The next would be 210,
        // beyond 160, so it starts a new row above.
        if (position > BasicRoom::positionCount && place.x > parent.getWidth() - marker.getWidth())
            place = {0, place.y - rowGap - marker.getHeight()};
        marker.setTopLeftPosition(place);
    }
}
