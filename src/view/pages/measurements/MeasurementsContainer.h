#pragma once

#include "MeasurementWidget.h"

/** The edition's rooms: a column of buttons to choose from, and the chosen room's widget beside it.

    It keeps the choice in the project, and passes what it hears of a measurement on to that widget.
*/
class MeasurementsContainer final : public juce::Component, public MeasurementsListener, public DView
{
public:
    /** Shows the project's room and positions. True when it had to build the rooms anew, which `force` demands, as does
        a change of the project's channel count. Call it before anything else.
    */
    bool createRooms(bool force);

    MeasurementWidget& getCurrentWidget() const { return *rooms.at(currentRoom); }

    void startedMeasurement(MeasurementPtr measurement, int position) override;
    void stoppedMeasurement(MeasurementPtr measurement, int position) override;
    void finishedMeasurement(MeasurementPtr measurement, int position) override;
    void completedProcessing(int position, bool failed) override;

    /** Jobs are running, so no measurement may be removed. */
    bool busy = false;

    boost::signals2::signal<void(bool limitReached)> positionLimitChanged;
    boost::signals2::signal<void(unsigned position)> positionSelected;
    boost::signals2::signal<void(unsigned position)> measurementRemoved;

private:
    void paint(juce::Graphics& g) override;
    void resized() override;
    void setViewMode(ViewMode newMode) override;

    void buildRooms();
    void addRoomWidget(const BasicRoom& room);
    void selectRoom(ERoomType type);
    void setRoomButtonsBlocked(bool blocked);
    bool offersChoice() const { return rooms.size() > 1; }

    std::map<ERoomType, std::unique_ptr<MeasurementWidget>> rooms;
    ERoomType currentRoom = ERoomType::sofa;
    unsigned builtForChannels = 0;
};
