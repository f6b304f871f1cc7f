#pragma once

#include "DimensionsSwitch.h"
#include "MeasurementWidgetButton.h"
#include "MicrophoneDeleteButton.h"
#include "MicrophonesHolder.h"
#include "dsp/MeasurementsListener.h"

class MeasurementsContainer;

/** One room's picture with its listening positions. It follows their measurements, highlights the position that comes
    next, and lets the user remove a measurement.
*/
class MeasurementWidget final : public juce::Component,
                                public MicrophonesHolder,
                                public MeasurementsListener,
                                public DView
{
public:
    MeasurementWidget(const BasicRoom& shownRoom, MeasurementsContainer& owner);

    /** Shows these positions, and no others, as measured. */
    void restorePositions(const std::vector<unsigned>& measured);

    /** Highlights nextPositionIndex, unless the user's limit on measurements has been reached. */
    void selectNextPosition();
    bool isLimitReached() const { return limitReached; }

    void startedMeasurement(MeasurementPtr, int position) override;
    void stoppedMeasurement(MeasurementPtr, int position) override;
    void finishedMeasurement(MeasurementPtr, int position) override;
    void completedProcessing(int position, bool failed) override;

    const BasicRoom room;
    /** The container shows and places it. */
    MeasurementWidgetButton selectorButton{room};

    boost::signals2::signal<void(bool blocked)> roomsBlocked;
    boost::signals2::signal<void(unsigned position)> microphoneClicked;
    boost::signals2::signal<void(unsigned position)> measurementRemoved;

private:
    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseUp(const juce::MouseEvent&) override { hideDeleteButton(); }
    void setViewMode(ViewMode newMode) override;
    void microphoneAdded(Microphone& marker) override;

    void setMeasuring(int position, Microphone::State state);
    void setProcessingResult(unsigned position, bool failed);

    void onMicrophoneClicked(unsigned position);
    void placeDeleteButton() { deleteButton.setTopLeftPosition(markerAt(selectedPosition).getBounds().getTopRight()); }
    void hideDeleteButton() { deleteButton.setVisible(false); }
    bool confirmRemoval() const;
    void deleteMeasurement();

    MeasurementsContainer& container;
    DimensionsSwitch viewSwitch;
    MicrophoneDeleteButton deleteButton;

    /** The marker that was clicked last. */
    unsigned selectedPosition = 0;
    /** Where the hot microphone stands. */
    std::optional<unsigned> nextPosition;
    /** Set while the positions that remain after a removal are averaged anew. */
    std::optional<unsigned> removedPosition;
    bool measuring = false;
    bool limitReached = false;
};
