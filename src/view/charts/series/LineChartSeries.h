#pragma once

#include "ChartSeries.h"
#include "core/Spline.h"

/** Draws its curves as lines through splines, sampled once per pixel column. */
class LineChartSeries : public ChartSeries, public Spline
{
public:
    LineChartSeries(const juce::String& name, unsigned id, float width) : ChartSeries(name, id), lineWidth(width) {}

    /** The main curve as it was last sampled, in pixels. */
    const std::vector<juce::Point<float>>& getPoints() const { return mainPoints; }

protected:
    /** Gives this series' own spline its knots, and fills curveSplines. */
    virtual void rebuildSpline() = 0;
    virtual void rebuildPoints();
    void rebuildPath();

    void paintCurve(juce::Graphics& g) override;

    const float lineWidth;
    std::map<unsigned, Spline> curveSplines;
    std::vector<juce::Point<float>> mainPoints;

private:
    std::map<unsigned, std::vector<juce::Point<float>>> curvePoints;
};
