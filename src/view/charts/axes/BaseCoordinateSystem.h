#pragma once

#include "view/charts/ChartTypes.h"

enum class AxisType
{
    linear,
    logarithmic
};

/** Maps between values and the pixels of the plot area, whose origin is its top left corner. */
class BaseCoordinateSystem
{
public:
    /** The frame around the plot area, in pixels. */
    static constexpr int yLabelColumn = 40;
    static constexpr int yTitleColumn = 20;
    static constexpr int xLabelRow = 20;
    static constexpr int xTitleRow = 20;
    static constexpr int rightMargin = 10;
    static constexpr int plotLeft = yLabelColumn + yTitleColumn;

    static constexpr float lowestLogarithmicX = 1.00001f;

    virtual ~BaseCoordinateSystem() = default;

    /** The y axis is always linear. */
    void setXAxisType(AxisType type);
    AxisType getXAxisType() const { return xType; }

    /** Takes effect with the next layout. A range that cannot be shown is ignored. */
    void setRange(chart::SSystemRange newRange);
    const chart::SSystemRange& getRange() const { return range; }

    juce::Point<float> pointToPixel(juce::Point<float> value) const;
    juce::Point<float> pointToValue(juce::Point<float> pixel) const;

    /** Negative when the frame alone does not fit. */
    virtual int plotWidth() const = 0;
    virtual int plotHeight() const = 0;

    /** Adapts the grid to the size and the range, and announces the plot area. Does nothing without room for one. */
    void layout();

    std::function<void(juce::Rectangle<int>)> plotAreaChanged;

protected:
    virtual void renderBackground() = 0;

    /** The distance of linear ticks; 0 when there is no room for any. */
    float xStep = 10.0f;
    float yStep = 0.5f;

private:
    void updateScales();

    chart::SSystemRange range{.minX = 0, .minY = -35, .maxX = 25000, .maxY = 20};
    AxisType xType = AxisType::linear;
    double pixelsPerDecade = 100;
    juce::Point<double> pixelsPerUnit{1, 1};
};
