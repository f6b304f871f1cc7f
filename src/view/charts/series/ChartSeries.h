#pragma once

#include "ChartControlSource.h"
#include "ITooltip.h"
#include "Presentable.h"

#include <boost/signals2/signal.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

class ChartBase;

/** A transparent layer over a chart's plot area that draws a main curve and any number of extra ones in one colour.

    Its geometry is rebuilt when it is next painted. The mouse reaches it only near a curve.
*/
class ChartSeries : public juce::Component, public ChartControlSource, public Presentable
{
public:
    static constexpr unsigned noKey = 0xFFFFFFFF;

    ChartSeries(const juce::String& name, unsigned id);

    using ChartControlSource::setColour;

    unsigned getKey() const { return key; }
    int getZOrder() const { return zOrder; }

    /** No curve, or an empty one, gives the state `noData`; data ends that state. Neither is reported. */
    void setDataProvider(chart::Curve curve);
    const chart::Curve& getDataProvider() const { return provider; }
    virtual bool hasData() const { return provider != nullptr; }

    /** Adds or replaces an extra curve, which has the main curve's x values. */
    void addCurve(chart::Curve curve, unsigned curveKey);
    void removeCurves(const std::function<bool(unsigned curveKey)>& isToGo);
    void clearCurves();
    const std::map<unsigned, chart::Curve>& getCurves() const { return curves; }

    void setMainCurveNumber(unsigned number) { mainCurveNumber = number; }

    /** What the last successful hit test found: the main curve's number, or an extra curve's key plus 1. */
    unsigned getHoveredCurve() const { return hoveredCurve; }

    /** The key of the series that this one takes its shape from. */
    virtual void setReferenceSeries(unsigned /*referenceKey*/) {}
    virtual unsigned getReferenceSeries() const { return noKey; }
    bool isReferenced() const;

    /** The tooltip's lines for a value's text. */
    virtual juce::String xValueLabel(const std::string& valueText) const;
    virtual juce::String yValueLabel(const std::string& valueText) const;

    void invalidate();

    /** Brings the geometry up to date, unless the series is hidden and no other one needs it. */
    virtual void prepare();

    /** Between values and this series' pixels. The series must be in a chart. */
    juce::Point<float> toPixel(juce::Point<float> value) const;
    juce::Point<float> toValue(juce::Point<float> pixel) const;

    void setHidden(bool shouldHide) override;

    void paint(juce::Graphics& g) override;
    void resized() override { invalidate(); }
    bool hitTest(int x, int y) override;
    void mouseEnter(const juce::MouseEvent& event) override { showTooltip(event); }
    void mouseMove(const juce::MouseEvent& event) override { showTooltip(event); }
    void mouseExit(const juce::MouseEvent&) override;

    /** Raised by a master only. */
    boost::signals2::signal<void(unsigned key, chart::State)> stateChanged;

    /** The data was sampled anew. */
    boost::signals2::signal<void()> rescaled;

protected:
    virtual void rescale() = 0;
    virtual void paintCurve(juce::Graphics& g) = 0;

    void onStateChanged(chart::State newState, bool notify) override;

    /** Ends the state `noData`. */
    void dataArrived();
    void showTooltip(const juce::MouseEvent& event);

    /** Null while the series is in no chart. */
    ChartBase* getChart() const { return owner; }

    /** The chart's. The series must be in a chart. */
    ITooltip& getTooltip() const;
    const chart::SSystemRange& getVisibleRange() const;

    /** A spectrum's lowest bins say nothing about a loudspeaker. */
    bool skipBelow9Hz = false;
    unsigned firstShownIndex = 0;
    unsigned lastShownIndex = 0;

    /** What is drawn, in pixels. */
    juce::Path mainPath;
    std::map<unsigned, juce::Path> curvePaths;

private:
    friend class ChartBase;

    /** The state that this series should share as a follower; `noData` when it follows nothing. */
    chart::State getMasterState() const;

    ChartBase* owner = nullptr;
    unsigned key = 0;
    int zOrder = 0;

    chart::Curve provider;
    std::map<unsigned, chart::Curve> curves;
    unsigned mainCurveNumber = 0;
    unsigned hoveredCurve = 0;
    bool needsRecompute = false;
};
