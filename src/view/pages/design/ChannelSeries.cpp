/*
 * Fills a channel's impulse and filter charts with curves from the data hub, both its own and
 * those of the members it leads. A rebuild clears the old series, creates new ones for the
 * positions the hub now has, gives them their targets and curves, and last decides which series
 * are on. The later steps look series up by role, channel and position, so they have to follow the
 * creation.
 */
#include "Channel.h"

#include "model/hub/DataProxy.h"

using chart::BaseSeries;
using chart::Response;

void Channel::dataChanged()
{
    rebuildSeries(false);
}

void Channel::rebuildSeries(bool regrouping)
{
    // This has to use the old position list, which is replaced just below; a position that has
    // since gone from the hub would otherwise leave its members' curves in the chart.
    for (const auto* member : members)
        impulseChart.removeMeasurementResponses(shownPositions, member->channelId);
    shownPositions = DataProxy::getInstance()->getIds();
    filterEditor.clearMeasurementResponses();
    impulseChart.createSeries(shownPositions);

    // A member shows its leader's target instead of its own, and a leader hands the same target on
    // to its members.
    const auto target = BreakpointSeries::targetOf(leader != nullptr ? leader->record : record);
    filterEditor.getTargetCurve().setParameters(target);
    bindAverages(*this);
    bindPositions(*this);

    for (const auto* member : members)
    {
        filterEditor.getMemberTargetCurve(member->channelId)->setParameters(target);
        bindAverages(*member);
        bindPositions(*member);
    }

    applyDataState(regrouping);
    if (record->spectrum->size() > 0 && record->impulse->size() > 0)
    {
        impulseChart.autoscale();
        filterEditor.autoscale();
    }
}

void Channel::bindAverages(const Channel& owner)
{
    const auto bind = [&](ChannelChart& view, BaseSeries role, chart::Curve curve)
    {
        const auto series = &owner == this ? view.getBaseSeries(role) : view.getMemberSeries(owner.channelId, role);
        series->setDataProvider(std::move(curve));
    };

    bind(filterEditor, BaseSeries::averageBefore, owner.record->spectrum);
    bind(filterEditor, BaseSeries::averageAfter, owner.record->qvSpectrum);
    bind(filterEditor, BaseSeries::filter, owner.record->filter);
    bind(impulseChart, BaseSeries::averageBefore, owner.record->impulse);
    bind(impulseChart, BaseSeries::averageAfter, owner.record->qvImpulse);
}

void Channel::bindPositions(const Channel& owner)
{
    for (const unsigned position : shownPositions)
    {
        const auto bind = [&](ChannelChart& view, Response kind, const MeasurementViewData::Curves& curves)
        {
            // A position may cover fewer channels than there are now: with two curves, channel 2
            // is passed over. An empty curve is not bound either.
            if (owner.channelId >= curves.size() || curves[owner.channelId]->size() == 0)
                return;

            if (&owner == this)
                view.setMeasurementResponse(position, kind, curves[channelId]);
            else
                view.setGroupResponse(position, owner.channelId, kind, curves[owner.channelId]);
        };

        const auto& measured = *DataProxy::getInstance()->findMeasurement(position);
        bind(filterEditor, Response::before, measured.spectra);
        bind(filterEditor, Response::after, measured.qvSpectra);
        bind(impulseChart, Response::before, measured.impulses);
        bind(impulseChart, Response::after, measured.qvImpulses);
    }
}

/** Each view follows its own data without notice, so that a channel that lacks a curve hides nobody else's. */
void Channel::applyDataState(bool regrouping)
{
    // The exchange stores the new state and yields the old one, so the two can be compared. When a
    // correction is lost, the average from before it is switched back on.
    const auto previous = std::exchange(dataState, dataStateOf(*record));
    const bool lostCorrection = previous == DataState::Corrected && dataState == DataState::Measured;

    for (auto* view : {&getChart(true), &getChart(false)})
        for (const auto& [role, field] : legendEntries)
            if (const auto series = view->getBaseSeries(role); series != nullptr && !series->isLocked())
            {
                const bool returns = lostCorrection && role == BaseSeries::averageBefore;
                const auto current = returns ? chart::State::on : series->getState();
                const bool keepsMeasured = regrouping || (record->isNoEq && role == BaseSeries::averageBefore);
                view->setSeriesState(role, stateForData(role, current, dataState, keepsMeasured));
            }
}
