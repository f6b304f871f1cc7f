#pragma once

#include "ChartBase.h"
#include "views/View.h"
#include "zoom/Zoomable.h"

/** A chart that zooms by rubber band, steps back out by double-click or button, and can be one of two views. */
class CartesianChart : public ChartBase, public Zoomable, public View
{
public:
    CartesianChart(const juce::String& title, chart::Kind kind);

    /** A linked step is one copied from another chart: it does not raise rangeChanged again. */
    void zoomIn(chart::SSystemRange newRange, bool linked) override;
    void zoomOut(bool linked) override;
    void applyRange(const chart::SSystemRange& newRange) override;
    chart::Action getAction() const override { return action; }

    /** The series of a chart that is not active appear when it is activated. */
    unsigned addSeries(std::shared_ptr<ChartSeries> series, unsigned channel, int zOrder) override;

    void activate(int width, int height, bool animate) override;
    void deactivate(juce::Component* next, int width, int height, bool animate) override;
    juce::Component& getComponent() override { return *this; }
    juce::Rectangle<int> getViewBounds() const override { return getPlotBounds().withX(0); }
    void positionSnapshot() override;

    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;

    /** Reports a zoom step that is not linked, with the range now in view. */
    boost::signals2::signal<void(chart::SSystemRange, chart::Action, bool frequencyChart)> rangeChanged;

protected:
    virtual void onRangeChanged(const chart::SSystemRange&, chart::Action) {}
    virtual void onLinkedRangeChanged(const chart::SSystemRange&, chart::Action) {}

    void createCoordinateSystem() override;
    void seriesRestacked() override;

private:
    void takeZoomStep(const chart::SSystemRange& newRange, chart::Action step, bool linked);
    void placeLegend();

    chart::Action action = chart::Action::none;
};
