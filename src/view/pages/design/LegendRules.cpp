/*
 * Decides which curves a chart's legend offers, from how much data a channel has. dataStateOf
 * grades the record by which of its spectra are filled, and the other two turn that grade into
 * series states: one for a single series, one for a whole stored configuration.
 */
#include "LegendRules.h"

using chart::BaseSeries;
using chart::State;

DataState dataStateOf(const ChannelViewData& record)
{
    if (record.spectrum->size() == 0)
        return DataState::NoData;
    return record.qvSpectrum->size() == 0 ? DataState::Measured : DataState::Corrected;
}

State stateForData(BaseSeries role, State current, DataState data, bool keepsMeasured)
{
    const bool isCorrected = data == DataState::Corrected;
    const bool needsCorrection =
        role == BaseSeries::averageAfter || role == BaseSeries::allAfter || role == BaseSeries::filter;
    // A corrected series that was noData stays so here even once the correction exists.
    if (data == DataState::NoData || (needsCorrection && (!isCorrected || current == State::noData)))
        return State::noData;

    const bool givesWay = role == BaseSeries::allBefore || role == BaseSeries::allAfter ||
                          (role == BaseSeries::averageBefore && isCorrected);
    // With corrected data, averageBefore goes off while averageAfter keeps its state; with
    // measured data only, averageBefore is shown unless it was off.
    if (givesWay)
        return keepsMeasured ? current : State::off;
    return current == State::off ? State::off : State::on;
}

chart::ChartControlsConfig fitToData(chart::ChartControlsConfig config, DataState data)
{
    if (data == DataState::NoData)
        config.AVG_BEFORE = config.ALL_BEFORE = State::noData;
    else if (data == DataState::Measured)
    {
        config.AVG_BEFORE = State::on;
        config.AVG_AFTER = config.ALL_AFTER = config.FILTER = State::noData;
    }
    return config;
}
