#pragma once

#include "DeviceContents.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The matrix's one row: a cell of channel names, then a cell for each slot. */
class ExportMatrixListBoxModel final : public juce::TableListBoxModel
{
public:
    static constexpr int channelColumnId = 1;
    static constexpr int firstSlotColumnId = 2;

    int getNumRows() override { return 1; }
    void paintRowBackground(juce::Graphics&, int, int, int, bool) override {}
    void paintCell(juce::Graphics&, int, int, int, int, bool) override {}
    juce::Component* refreshComponentForCell(int, int columnId, bool, juce::Component* existing) override;

    /** The cells follow at the table's next update. */
    void setContents(DeviceContents read) { contents = std::make_shared<const DeviceContents>(std::move(read)); }
    const DeviceContents& getContents() const { return *contents; }

private:
    std::shared_ptr<const DeviceContents> contents = std::make_shared<const DeviceContents>();
};
