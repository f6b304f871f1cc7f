/*
 * Keeps the charts of the views in step and saves their settings. Signals from each view's two
 * charts pass legend changes to all views, and zooming and the choice of chart to the others. The
 * active view's settings are what the project stores; when views are rebuilt or targets reloaded,
 * those settings are applied to each view again.
 */
#include "ChannelsContainer.h"

#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"

#include <ranges>

void ChannelsContainer::connectCharts(Channel& view)
{
    for (auto* source : {&view.getChart(true), &view.getChart(false)})
    {
        source->activated.connect([this](bool frequencyChart) { onChartShown(frequencyChart); });
        source->rangeChanged.connect([this, &view](chart::SSystemRange range, chart::Action action, bool frequencyChart)
                                     { onRangeChanged(view, range, action, frequencyChart); });
        source->seriesStateChanged.connect(
            [this](chart::BaseSeries role, chart::State state)
            {
                for (const auto& other : std::views::values(views))
                    other->setSeriesState(role, state);
                storeChartConfigs();
            });
        source->configChanged.connect(
            [this, &view](const auto&)
            {
                // Other views change their settings too while they follow along, but those are not
                // the ones stored.
                if (&view == getActiveChannel())
                    storeChartConfigs();
            });
    }
}

void ChannelsContainer::onRangeChanged(const Channel& source, chart::SSystemRange range, chart::Action action,
                                       bool frequencyChart)
{
    for (const auto& view : std::views::values(views))
    {
        if (view.get() == &source || view->getLeader() != nullptr)
            continue;

        auto& linked = view->getChart(frequencyChart);
        // Actions other than these two are not passed on.
        if (action == chart::Action::zoomIn)
            linked.zoomIn(range, true);
        else if (action == chart::Action::zoomOut)
            linked.zoomOut(true);
    }
}

void ChannelsContainer::onChartShown(bool frequencyChart)
{
    if (syncingCharts)
        return;

    // Signals that showChart() sets off in the other views come back to this method and stop at
    // the check above. The guard restores the flag on leaving.
    const juce::ScopedValueSetter guard(syncingCharts, true);
    for (const auto& view : std::views::values(views))
        view->showChart(frequencyChart);
}

/** The active view speaks for all: a member's charts do not follow the zoom. */
void ChannelsContainer::storeChartConfigs()
{
    auto* const active = getActiveChannel();
    if (active == nullptr)
        return;

    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);
    document->channelconfig.filterConfig = active->getChart(true).getConfig();
    document->channelconfig.impulseConfig = active->getChart(false).getConfig();
}

void ChannelsContainer::applyChartConfigs(chart::ChartControlsConfig filterConfig,
                                          chart::ChartControlsConfig impulseConfig)
{
    const auto apply = [this](const chart::ChartControlsConfig& config, bool frequencyChart)
    {
        // A default configuration counts as nothing stored and leaves the charts alone. The
        // fitting is done per view, since one channel may be corrected while another is merely
        // measured.
        if (config != chart::ChartControlsConfig())
            for (const auto& view : std::views::values(views))
                view->applyChartConfig(fitToData(config, view->getDataState()), frequencyChart);
    };

    apply(filterConfig, true);
    apply(impulseConfig, false);
    storeChartConfigs();
}

void ChannelsContainer::reloadTargets()
{
    auto* const active = getActiveChannel();
    if (active == nullptr)
        return;

    // These are copies taken before the data hub reloads, because a hub update can reach
    // channelsUpdated() and replace the views. For the same reason `active` is not used after that
    // call.
    auto filterConfig = active->getChart(true).getConfig();
    auto impulseConfig = active->getChart(false).getConfig();
    DataProxy::getInstance()->onChannelsUpdated();
    applyChartConfigs(std::move(filterConfig), std::move(impulseConfig));
}
