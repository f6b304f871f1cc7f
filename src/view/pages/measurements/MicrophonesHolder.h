#pragma once

#include "BasicRoom.h"
#include "Microphone.h"

/** The markers of a room, one for each listening position, as children of a component. */
class MicrophonesHolder
{
public:
    /** Only a damaged project file names a position from here on. */
    static constexpr unsigned absurdPosition = 1000;

    explicit MicrophonesHolder(juce::Component& parentOfMarkers) : parent(parentOfMarkers) {}
    virtual ~MicrophonesHolder() = default;

    /** The first position that is neither passed nor being processed, so a gap is filled before the row grows. */
    unsigned nextPositionIndex() const;
    bool hasPassedPosition() const;

protected:
    /** Adds markers up to this position if need be. */
    Microphone& markerAt(unsigned position);

    /** Marks these positions as passed, and forgets the results of all others. */
    void showMeasured(const std::vector<unsigned>& positions);

    /** Positions that the room does not define fill rows from the bottom left corner upwards. */
    void layoutMicrophones(const BasicRoom::View& view);

private:
    virtual void microphoneAdded(Microphone& marker) = 0;
    void addMicrophone();

    juce::Component& parent;
    std::vector<std::unique_ptr<Microphone>> markers;
};
