#pragma once

#include "VisuallyBlockable.h"
#include "axes/CartesianCoordinateSystem.h"
#include "legend/ChartControls.h"
#include "legend/ChartControlsHolderListener.h"
#include "series/ChartSeries.h"
#include "series/ITooltip.h"
#include "zoom/ZoomLayer.h"

#include <map>

/** A legend strip above a coordinate system, with the series lying over its plot area.

    The chart paints nothing itself and its text is white, so it belongs on a dark background. Like everything in
    this folder, it is for the message thread only. While it is blocked, its axes keep their look and the mouse starts
    no zoom.
*/
class ChartBase : public juce::Component,
                  public ZoomLayer,
                  public VisuallyBlockable,
                  public ChartControlsHolderListener,
                  public ITooltip
{
public:
    ChartBase(juce::String title, chart::Kind kind);
    ~ChartBase() override;

    /** Returns the series' key, which is never 0 and never used again. A lower z-order lies further in front.
        A follower takes its master's state; any other series gets a legend entry.
    */
    virtual unsigned addSeries(std::shared_ptr<ChartSeries> series, unsigned channel, int zOrder);

    /** Null for an unknown key. */
    std::shared_ptr<ChartSeries> getSeries(unsigned key) const;
    std::vector<std::shared_ptr<ChartSeries>> getFollowers(unsigned masterKey) const;

    void removeSeries(unsigned key);
    void removeSeries(const std::shared_ptr<ChartSeries>& series);

    /** Whether another series takes its shape from this one. */
    bool isSeriesReferenced(unsigned key) const;
    void propagateStateToFollowers(unsigned masterKey, chart::State state);
    void invalidateAllSeries();

    /** The bounds of all data; reversed when there is none. */
    chart::SSystemRange dataRange() const;

    /** An empty, reversed or infinite range is ignored. The axes follow once both ranges have been given. */
    void setXRange(float min, float max);
    void setYRange(float min, float max);
    const chart::SSystemRange& getRange() const { return range; }

    /** Adapts the chart to new data. */
    virtual void autoscale() {}

    void setLegendHeight(int height);
    int getLegendHeight() const { return legendHeight; }
    void legendHeightChanged(int height) override { setLegendHeight(height); }

    /** In the chart's coordinates; the bounds of every series. */
    juce::Rectangle<int> getPlotBounds() const { return plotArea.withY(legendHeight); }

    CartesianCoordinateSystem& getCoordinateSystem() { return coordinateSystem; }
    const CartesianCoordinateSystem& getCoordinateSystem() const { return coordinateSystem; }
    ChartControls& getLegend() { return legend; }

    /** Shows the values at a point of a series, given in that series' pixels. */
    void updateTooltip(unsigned key, juce::Point<int> point) override;

    /** Does nothing when the tooltip belongs to another series. */
    void hideTooltip(unsigned key) override;

    /** The zoom step under way, if any. */
    virtual chart::Action getAction() const { return chart::Action::none; }

    void resized() override;
    void mouseMove(const juce::MouseEvent& event) override;
    void visibilityChanged() override;
    void childrenChanged() override;

protected:
    /** Makes children of all layers: the coordinate system, the legend, the series and the rubber band. */
    virtual void createCoordinateSystem();
    virtual void createLegend();
    void removeLegend();
    virtual void seriesRestacked() {}

    /** Stores the range, and hands it to the axes if they can show it. */
    void showRange(const chart::SSystemRange& newRange);
    bool hasXRange() const { return xRangeGiven; }

    chart::SSystemRange pixelRectToRange() const override;
    void blockingChanged(bool isNowBlocked) override { coordinateSystem.setBlocked(isNowBlocked); }

private:
    void relayoutIfRangesSet();
    void onPlotAreaChanged(juce::Rectangle<int> area);

    CartesianCoordinateSystem coordinateSystem;
    std::map<unsigned, std::shared_ptr<ChartSeries>> registry;
    ChartControls legend;

    int legendHeight = 50;
    juce::Rectangle<int> plotArea;
    chart::SSystemRange range;
    bool xRangeGiven = false;
    bool yRangeGiven = false;
    unsigned lastKey = 0;
    unsigned tooltipKey = ChartSeries::noKey;
    bool restacking = false;
};
