#include "Channel.h"

#include "view/charts/target/TargetStore.h"

using chart::State;

namespace
{
constexpr int margin = 5;

/** A series without data, or one that is locked off, has nothing to switch. */
bool isSwitchable(const std::shared_ptr<ChartSeries>& series)
{
    return series != nullptr && !series->isLocked() && series->getState() != State::noData;
}

void handOverEnds(const BreakpointSeries& from, BreakpointSeries& to)
{
    to.keptLowEnd = from.keptLowEnd;
    to.keptHighEnd = from.keptHighEnd;
}
} // namespace

Channel::Channel(std::shared_ptr<ChannelViewData> hubRecord, bool subwoofer)
    : Component(hubRecord->name),
      channelId(hubRecord->channel),
      button(hubRecord->name, hubRecord->isNoEq),
      isSubwoofer(subwoofer),
      record(std::move(hubRecord)),
      filterEditor(channelId, record->isNoEq),
      impulseChart(channelId, record->isNoEq, isSubwoofer)
{
    filterEditor.addView(impulseChart);
    addAndMakeVisible(filterEditor);
}

bool Channel::suits(const ChannelViewData& other, bool otherIsSubwoofer) const
{
    return other.name == record->name && other.isNoEq == record->isNoEq && otherIsSubwoofer == isSubwoofer;
}

void Channel::resized()
{
    filterEditor.setBounds(getLocalBounds().reduced(margin));
    impulseChart.setBounds(filterEditor.getLocalBounds());
}

void Channel::addChannel(Channel& member)
{
    members.push_back(&member);
    member.leader = this;

    filterEditor.addGroupMember(member.channelId);
    impulseChart.addGroupMember(member.channelId);
    handOverEnds(member.filterEditor.getTargetCurve(), *filterEditor.getMemberTargetCurve(member.channelId));
    rebuildSeries(true);
}

void Channel::removeChannel(Channel& member)
{
    std::erase(members, &member);
    member.leader = nullptr;

    handOverEnds(*filterEditor.getMemberTargetCurve(member.channelId), member.filterEditor.getTargetCurve());
    filterEditor.removeGroupMember(member.channelId);
    impulseChart.removeGroupMember(member.channelId);
    rebuildSeries(true);

    chart::storeTarget(member.channelId, record->target);
    member.rebuildSeries(true);
    for (const bool frequencyChart : {true, false})
        member.applyChartConfig(getChart(frequencyChart).getConfig(), frequencyChart);
    member.filterEditor.getTargetCurve().prepare();
}

ChannelChart& Channel::getChart(bool frequencyChart)
{
    return frequencyChart ? static_cast<ChannelChart&>(filterEditor) : impulseChart;
}

void Channel::showChart(bool frequencyChart)
{
    if (!getChart(frequencyChart).isActive())
        filterEditor.toggle();
}

void Channel::setSeriesState(chart::BaseSeries role, State state)
{
    for (auto* view : {&getChart(true), &getChart(false)})
        if (const auto series = view->getBaseSeries(role); isSwitchable(series))
        {
            series->setRestoreState(state);
            view->setSeriesState(role, state);
        }
}

void Channel::applyChartConfig(chart::ChartControlsConfig config, bool frequencyChart)
{
    auto& view = getChart(frequencyChart);
    for (const auto& [role, field] : legendEntries)
        if (const auto series = view.getBaseSeries(role))
        {
            const bool isOnlyCurve = record->isNoEq && role == chart::BaseSeries::averageBefore;
            if (!isSwitchable(series) || config.*field == State::noData || isOnlyCurve)
                config.*field = series->getState();
        }

    view.applyConfig(config, true);
    for (const auto* member : members)
        view.setGroupMemberStates(config, member->channelId);
    if (frequencyChart)
        showChart(!config.IMPULSE_VIEW);
}
