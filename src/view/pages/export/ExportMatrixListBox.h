#pragma once

#include "ExportMatrixListBoxModel.h"
#include "ExportTiles.h"

#include "dsp/jobs/FilterDeleteJob.h"
#include "dsp/jobs/FilterExportJob.h"

/** The controls that must rest while a job works on the device. */
class IDeviceControls
{
public:
    virtual ~IDeviceControls() = default;
    virtual void setControlsEnabled(bool enabled) = 0;
};

/** A device's outputs by its filter slots. Dropping the project on a slot exports it, once the filters that an edit
    has made stale are designed again; a slot's heading activates it.

    While one of its jobs runs it is disabled, and makes no call to the device. The jobs are in ExportOperations.cpp.
*/
class ExportMatrixListBox final : public juce::TableListBox,
                                  public juce::DragAndDropTarget,
                                  public utility::MessageListenerHandler<FilterExportMessage>,
                                  public utility::MessageListenerHandler<FilterDeleteMessage>
{
public:
    /** The controls disable this matrix too. */
    ExportMatrixListBox(DeviceEntry device, IDeviceControls& controls);
    ~ExportMatrixListBox() override;

    /** Asks the user, and then has the set removed from the device. */
    void confirmDiscard(ExportFilterSetComponent& tile);

    int getActiveSlot() const { return activeSlot; }

    void paintOverChildren(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    static constexpr int none = -1;

    bool isInterestedInDragSource(const SourceDetails& drag) override;
    void itemDragEnter(const SourceDetails& drag) override { itemDragMove(drag); }
    void itemDragMove(const SourceDetails& drag) override;
    void itemDragExit(const SourceDetails&) override { hover(none, none); }
    void itemDropped(const SourceDetails& drag) override;

    void handleTypedMessage(const FilterExportMessage& message) override { handleFilterExportMessage(message); }
    void handleTypedMessage(const FilterDeleteMessage& message) override { handleFilterDeleteMessage(message); }
    void handleFilterExportMessage(const FilterExportMessage& message);
    void handleFilterDeleteMessage(const FilterDeleteMessage& message);

    void addColumns();
    void readDevice();
    void activate(int slot);
    void hover(int columnId, int row);
    bool refuseWhileBusy() const;
    bool projectFitsFrom(int row) const;
    int getChannelCount() const { return matrix.getContents().channelNames.size(); }

    const DeviceEntry entry;
    IDeviceControls& deviceControls;
    ExportMatrixListBoxModel matrix;

    int hoverColumnId = none;
    int hoverRow = none;
    int activeSlot = none;
};
