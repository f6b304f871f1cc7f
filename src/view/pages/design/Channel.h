#pragma once

#include "ChannelButton.h"
#include "LegendRules.h"
#include "view/charts/FilterEditor.h"
#include "view/charts/ImpulseChart.h"

/** The view of one loudspeaker: its frequency chart and its impulse chart, one at a time, and its button.

    A group is shown by its leader, whose charts draw the members' curves too and whose target they share. A member's
    own view waits, out of sight, for the day it is detached.
*/
class Channel final : public juce::Component, public juce::DragAndDropTarget
{
public:
    /** The charts are empty until dataChanged(). */
    Channel(std::shared_ptr<ChannelViewData> hubRecord, bool isSubwoofer);

    /** Whether this view can go on showing the channel that is now so described. */
    bool suits(const ChannelViewData& other, bool otherIsSubwoofer) const;

    /** Takes the record that has replaced this channel's in the data hub. Do so for all views before dataChanged(). */
    void setRecord(std::shared_ptr<ChannelViewData> hubRecord) { record = std::move(hubRecord); }

    /** Binds every series anew, the members' too, and switches on those that matter now. */
    void dataChanged();
    DataState getDataState() const { return dataState; }

    /** The member stays the caller's. */
    void addChannel(Channel& member);

    /** The member leaves with a copy of the group's target, and with its charts set like this one's. */
    void removeChannel(Channel& member);

    /** Null unless this is a member. */
    Channel* getLeader() const { return leader; }

    ChannelChart& getChart(bool frequencyChart);
    void showChart(bool frequencyChart);

    /** Repeats in both charts a click on a legend entry, without reporting it. */
    void setSeriesState(chart::BaseSeries role, chart::State state);

    /** Applies stored settings to a chart. They do not change which of its series have data. */
    void applyChartConfig(chart::ChartControlsConfig config, bool frequencyChart);

    void resized() override;
    bool isInterestedInDragSource(const SourceDetails&) override { return true; }
    void itemDropped(const SourceDetails& drag) override { dropReceived(drag); }

    const unsigned channelId;
    ChannelButton button;
    std::function<void(const SourceDetails&)> dropReceived;

private:
    void rebuildSeries(bool regrouping);
    void bindAverages(const Channel& owner);
    void bindPositions(const Channel& owner);
    void applyDataState(bool regrouping);

    const bool isSubwoofer;
    std::shared_ptr<ChannelViewData> record;
    DataState dataState = DataState::NoData;
    std::vector<unsigned> shownPositions;

    Channel* leader = nullptr;
    std::vector<Channel*> members;

    FilterEditor filterEditor;
    ImpulseChart impulseChart;
};
