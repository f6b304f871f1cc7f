#pragma once

#include "CartesianChart.h"
#include "ChartColourContainer.h"
#include "ChartConfigHolder.h"

/** What the two charts of a channel have in common: series with roles, the curves of the group's other channels,
    and the configuration that a project remembers. Connections to the signals end with the chart.
*/
class ChannelChart : public CartesianChart, public ChartColourContainer, public IChannel, public ChartConfigHolder
{
public:
    unsigned getChannel() const override { return channel; }

    /** Null for a role that this chart lacks. Give the averages and the filter their data through it. */
    std::shared_ptr<ChartSeries> getBaseSeries(chart::BaseSeries role) const;

    /** Sets and remembers a state without reporting it. Ignores a role that this chart lacks. */
    void setSeriesState(chart::BaseSeries role, chart::State state);

    /** Shows the response of this chart's channel at one position. */
    virtual void setMeasurementResponse(unsigned measurement, chart::Response kind, chart::Curve curve) = 0;

    /** Adds another channel's series, which follow the legend entries of this channel's and lie just behind them. */
    virtual void addGroupMember(unsigned member) = 0;

    /** Removes them again, with the member's responses at all positions. */
    virtual void removeGroupMember(unsigned member);

    /** Null when the channel is no member, or has no series of that role. */
    std::shared_ptr<ChartSeries> getMemberSeries(unsigned member, chart::BaseSeries role) const;

    /** Shows a member's response at one position. */
    virtual void setGroupResponse(unsigned measurement, unsigned member, chart::Response kind, chart::Curve curve) = 0;
    virtual void removeMeasurementResponses(const std::vector<unsigned>& measurements, unsigned member) = 0;

    /** Leaves out the ranges of the zoom list that cannot be shown. */
    void applyConfig(chart::ChartControlsConfig newConfig, bool linked) override;
    void setGroupMemberStates(const chart::ChartControlsConfig& states, unsigned member) override;
    void storeConfig() override;

    /** The chart became the view that is shown. */
    boost::signals2::signal<void(bool frequencyChart)> activated;

    /** A base series changed its state with notice, as it does when its legend entry is clicked. */
    boost::signals2::signal<void(chart::BaseSeries, chart::State)> seriesStateChanged;

protected:
    /** In lock mode, which is for a channel without correction, only the average before correction can be shown. */
    ChannelChart(const juce::String& title, chart::Kind kind, unsigned channel, bool lockMode);

    void addBaseSeries(chart::BaseSeries role, const std::shared_ptr<ChartSeries>& series, int zOrder);
    void addMemberSeries(unsigned member, chart::BaseSeries role, const std::shared_ptr<ChartSeries>& series);
    bool isGroupMember(unsigned member) const { return memberKeys.contains(member); }

    /** Gives a series its data and then, if there is any, the state that was last stored for the role. */
    void showResponse(ChartSeries& series, chart::BaseSeries role, chart::Curve curve);
    static chart::BaseSeries roleOf(chart::Response kind);

    virtual chart::State getStateToStore(const ChartSeries& series) const { return series.getState(); }

    void onRangeChanged(const chart::SSystemRange& shown, chart::Action step) override;
    void onLinkedRangeChanged(const chart::SSystemRange& shown, chart::Action step) override;

private:
    using KeysByRole = std::map<chart::BaseSeries, unsigned>;

    void onSeriesStateChanged(chart::BaseSeries role, chart::State state);

    const unsigned channel;
    const bool lockMode;
    KeysByRole baseKeys;
    std::map<unsigned, KeysByRole> memberKeys;
};
