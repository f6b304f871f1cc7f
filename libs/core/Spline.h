#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

/** A smooth curve through points that never overshoots them (monotone piecewise cubic Hermite). */
class Spline
{
public:
    void setPoints(std::span<const juce::Point<float>> points);

    /** Call after filling xValues and yValues directly. */
    void update();

    /** False for fewer than two points, and when x does not rise strictly. */
    bool isValid() const { return !derivatives.empty(); }

    /** 0 while the curve is not valid. Continues beyond the outer points. */
    float interpolate(float x) const;

    std::vector<double> xValues;
    std::vector<double> yValues;

private:
    std::vector<double> derivatives;
};
