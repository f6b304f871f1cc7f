#pragma once

#include "ChartSeries.h"
#include "core/Spline.h"

/** Draws its curves as lines, sampled once per pixel column: through splines, or straight from the data. */
class LineChartSeries : public ChartSeries, public Spline
{
public:
    LineChartSeries(const juce::String& name, unsigned id, float width) : ChartSeries(name, id), lineWidth(width) {}

    /** The main curve as it was last sampled, in pixels. */
    const std::vector<juce::Point<float>>& getPoints() const { return mainPoints; }

    /** On at first. Off, every curve takes the value of its first point at or beyond each column, in steps. */
    void setUseSpline(bool shouldUseSpline);
    bool usesSpline() const { return useSpline; }

protected:
    /** Rebuilds the splines, unless they are not used. */
    void updateSpline();

    /** Gives this series' own spline its knots, and fills curveSplines. */
    virtual void rebuildSpline() = 0;
    virtual void rebuildPoints();
    void rebuildPath();

    void paintCurve(juce::Graphics& g) override;

    const float lineWidth;
    std::map<unsigned, Spline> curveSplines;
    std::vector<juce::Point<float>> mainPoints;

private:
    float valueAt(float x) const;

    std::map<unsigned, std::vector<juce::Point<float>>> curvePoints;
    bool useSpline = true;
};
