#pragma once

#include "model/hub/ChannelViewData.h"
#include "view/charts/ChartTypes.h"

/** How far a channel has come, which decides the curves that are worth showing. */
enum class DataState
{
    NoData,
    Measured,
    Corrected
};

DataState dataStateOf(const ChannelViewData& record);

/** The state of a series once new data has arrived: the corrected curves take over from the measured ones, and what
    is off stays off. With `keepsMeasured`, nothing is switched off.
*/
chart::State stateForData(chart::BaseSeries role, chart::State current, DataState data, bool keepsMeasured);

/** Stored settings may be older than the data. This makes them show what there is, and claim nothing else. */
chart::ChartControlsConfig fitToData(chart::ChartControlsConfig config, DataState data);

/** Every series that a chart's settings hold a state for. */
inline constexpr std::pair<chart::BaseSeries, chart::State chart::ChartControlsConfig::*> legendEntries[] = {
    {chart::BaseSeries::averageBefore, &chart::ChartControlsConfig::AVG_BEFORE},
    {chart::BaseSeries::averageAfter, &chart::ChartControlsConfig::AVG_AFTER},
    {chart::BaseSeries::allBefore, &chart::ChartControlsConfig::ALL_BEFORE},
    {chart::BaseSeries::allAfter, &chart::ChartControlsConfig::ALL_AFTER},
    {chart::BaseSeries::filter, &chart::ChartControlsConfig::FILTER},
    {chart::BaseSeries::target, &chart::ChartControlsConfig::TARGET}};
