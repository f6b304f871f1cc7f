/*
 * Ties each role to a series, for the chart's own channel and for the group's members, and keeps
 * the configuration in step with what is shown. A state change with notice stores all base states
 * and then raises the signal; changes made from here pass false and stay silent. Zoom steps write
 * their ranges into the configuration, and applyConfig replays such a list as zoom steps.
 */
#include "ChannelChart.h"

#include <ranges>

using chart::BaseSeries;
using chart::ChartControlsConfig;
using chart::State;

namespace
{
/** Where a configuration keeps the state of a role other than `none`. */
State ChartControlsConfig::*fieldOf(BaseSeries role)
{
    // The order must match the numeric values of BaseSeries, as the role's number is the index; a
    // number outside the array throws.
    constexpr std::array fields{&ChartControlsConfig::AVG_BEFORE, &ChartControlsConfig::AVG_AFTER,
                                &ChartControlsConfig::ALL_BEFORE, &ChartControlsConfig::ALL_AFTER,
                                &ChartControlsConfig::FILTER,     &ChartControlsConfig::TARGET};
    return fields.at(static_cast<std::size_t>(role));
}

bool startsOff(BaseSeries role)
{
    return role == BaseSeries::allBefore || role == BaseSeries::allAfter || role == BaseSeries::filter;
}
} // namespace

ChannelChart::ChannelChart(const juce::String& title, chart::Kind kind, unsigned ownChannel, bool isLockMode)
    : CartesianChart(title, kind), channel(ownChannel), lockMode(isLockMode)
{
}

void ChannelChart::addBaseSeries(BaseSeries role, const std::shared_ptr<ChartSeries>& series, int zOrder)
{
    // Members added later copy this restore state from their master.
    if (startsOff(role))
        series->setRestoreState(State::off);
    if (lockMode && role != BaseSeries::averageBefore)
        series->lock();

    series->stateChanged.connect([this, role](unsigned, State state) { onSeriesStateChanged(role, state); });
    baseKeys[role] = addSeries(series, channel, zOrder);
    // Possible only now, since addSeries assigns the key.
    series->setMaster(series->getKey());
}

std::shared_ptr<ChartSeries> ChannelChart::getBaseSeries(BaseSeries role) const
{
    return baseKeys.contains(role) ? getSeries(baseKeys.at(role)) : nullptr;
}

void ChannelChart::addMemberSeries(unsigned member, BaseSeries role, const std::shared_ptr<ChartSeries>& series)
{
    // The chart must already have a base series of this role. The followed key is set before
    // addSeries, which reads it to decide between a legend entry and the master's state.
    const auto master = getBaseSeries(role);
    series->setFollower(master->getKey());
    series->setRestoreState(master->getRestoreState());
    series->setColour(master->getColour());
    memberKeys[member][role] = addSeries(series, member, master->getZOrder() + 1);
}

void ChannelChart::removeGroupMember(unsigned member)
{
    // For an unknown member this makes an empty entry, which the erase below removes again.
    for (const auto key : std::views::values(memberKeys[member]))
        removeSeries(key);
    memberKeys.erase(member);
}

std::shared_ptr<ChartSeries> ChannelChart::getMemberSeries(unsigned member, BaseSeries role) const
{
    const auto keys = memberKeys.find(member);
    return keys != memberKeys.end() && keys->second.contains(role) ? getSeries(keys->second.at(role)) : nullptr;
}

BaseSeries ChannelChart::roleOf(chart::Response kind)
{
    return kind == chart::Response::before ? BaseSeries::allBefore : BaseSeries::allAfter;
}

void ChannelChart::showResponse(ChartSeries& series, BaseSeries role, chart::Curve curve)
{
    series.setDataProvider(std::move(curve));
    // The state is set only after the data, and a stored noData is not applied. Where the role's
    // base series is locked, the response is turned off whatever was stored.
    if (const auto stored = config.*fieldOf(role); series.hasData() && stored != State::noData)
        series.setState(getBaseSeries(role)->isLocked() ? State::off : stored, false);
}

void ChannelChart::setSeriesState(BaseSeries role, State state)
{
    if (const auto series = getBaseSeries(role))
    {
        // Written directly, because a silent change does not reach storeConfig.
        config.*fieldOf(role) = state;
        series->setState(state, false);
    }
}

void ChannelChart::onSeriesStateChanged(BaseSeries role, State state)
{
    // Stored first, so that listeners to the signal find the configuration up to date.
    storeConfig();
    seriesStateChanged(role, state);
}

void ChannelChart::storeConfig()
{
    for (const auto& [role, key] : baseKeys)
        config.*fieldOf(role) = getStateToStore(*getSeries(key));
    announceConfig();
}

void ChannelChart::applyConfig(ChartControlsConfig newConfig, bool linked)
{
    resetZoom();
    std::erase_if(newConfig.zoomHistory, [](const auto& shown) { return !chart::isUsable(shown); });
    // Must come before the zoom steps, which rewrite the zoom list in config; the loops below read
    // the untouched newConfig.
    config = newConfig;

    for (const auto& [role, key] : baseKeys)
        getSeries(key)->setState(newConfig.*fieldOf(role), false);

    // The first range is the starting view and adds no history. With A, B and C, A is applied,
    // zooming to B records A, and zooming to C records B, which leaves C in view.
    if (!newConfig.zoomHistory.empty())
        applyRange(newConfig.zoomHistory.front());
    for (const auto& step : std::views::drop(newConfig.zoomHistory, 1))
        zoomIn(step, linked);
}

void ChannelChart::setGroupMemberStates(const ChartControlsConfig& states, unsigned member)
{
    // Members lacking the role are skipped, as are roles whose base series is locked.
    for (const auto& [role, key] : baseKeys)
        if (const auto series = getMemberSeries(member, role); series != nullptr && !getSeries(key)->isLocked())
            series->setState(states.*fieldOf(role), false);
}

void ChannelChart::onRangeChanged(const chart::SSystemRange& shown, chart::Action step)
{
    rangeChanged(shown, step, getCoordinateSystem().getKind() == chart::Kind::frequency);
    // A step of the chart's own also has to be stored, just as a linked one is.
    onLinkedRangeChanged(shown, step);
}

void ChannelChart::onLinkedRangeChanged(const chart::SSystemRange& shown, chart::Action)
{
    // The history holds only the ranges left behind, so the one in view is appended: two steps in
    // give three entries, in the order that applyConfig expects.
    config.zoomHistory = history;
    config.zoomHistory.push_back(shown);
    announceConfig();
}
