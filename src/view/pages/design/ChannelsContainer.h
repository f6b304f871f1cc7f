#pragma once

#include "Channel.h"
#include "model/ChannelGroups.h"

/** The channel area: the charts of the active group, and beside them a button for every group.

    It follows the data hub, and keeps the legend, the zoom and the kind of chart alike in all views. The grouping and
    the chart settings go to the project as they change, which does not count as modifying it. Message thread only.
*/
class ChannelsContainer final : public juce::Component, public juce::DragAndDropContainer
{
public:
    /** Empty until channelsUpdated(). */
    ChannelsContainer();

    /** Shows the data hub's records. If they are not those of the present views, it starts anew, with the groups and
        chart settings that the project holds.
    */
    void channelsUpdated();

    /** The same, if the data hub has changed since. */
    void refresh();

    /** Has the data hub read the project's targets again. Groups, zoom and legend stay as they are. */
    void reloadTargets();

    /** While busy, the area is dimmed and ignores the mouse. */
    void setBusy(bool isBusy);

    /** Only channels that have data, each list beginning with its leader. */
    const kavri::ChannelGroups& getGroups() const { return groups; }

    /** Empty when there is no group. */
    std::vector<unsigned> getActiveGroup() const;

    /** Null for a channel without data. */
    Channel* findChannel(unsigned channelId) const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool hitTest(int, int) override { return !busy; }

private:
    bool viewsSuitDataHub() const;
    void buildViews();
    void createChannel(const std::shared_ptr<ChannelViewData>& record);
    void bindViews();

    void buildGroups();
    void regroup(kavri::ChannelGroups newGroups);
    void storeGroups() const;
    void selectGroup(unsigned groupId);
    void onDropReceived(const juce::Component* source, const Channel& destination);

    void connectCharts(Channel& view);
    void onRangeChanged(const Channel& source, chart::SSystemRange range, chart::Action action, bool frequencyChart);
    void onChartShown(bool frequencyChart);
    void applyChartConfigs(chart::ChartControlsConfig filterConfig, chart::ChartControlsConfig impulseConfig);
    void storeChartConfigs();

    void paintBackground(juce::Graphics& g) const;
    Channel* getActiveChannel() const;
    juce::Rectangle<int> getChartBounds() const;
    void layoutButtons();

    std::map<unsigned, std::unique_ptr<Channel>> views;
    kavri::ChannelGroups groups;
    unsigned activeGroupId = 0;
    bool busy = false;
    bool syncingCharts = false;
    juce::Image paintCache;
    float paintCacheScale = 1;
    boost::signals2::scoped_connection dataConnection, listConnection;
};
