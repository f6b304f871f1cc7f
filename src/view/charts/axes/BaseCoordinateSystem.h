#pragma once

#include "view/charts/ChartTypes.h"
#include "view/charts/VisuallyBlockable.h"

enum class AxisType
{
    linear,
    logarithmic
};

/** Where the labels of the x axis go. */
enum class XLabelMode
{
    none,
    below
};

/** Where the labels of the y axis go; only those on the left come with the axis' title. */
enum class YLabelMode
{
    none,
    left,
    right
};

/** Maps between values and the pixels of the plot area, whose origin is its top left corner.

    While it is blocked, layouts wait, and the last one runs when it is released.
*/
class BaseCoordinateSystem : public VisuallyBlockable
{
public:
    /** The frame around the plot area, in pixels. */
    static constexpr int yLabelColumn = 40;
    static constexpr int yTitleColumn = 20;
    static constexpr int xLabelRow = 20;
    static constexpr int xTitleRow = 20;
    static constexpr int rightMargin = 10;
    /** The plot's left edge while the y labels are on the left. Without them, the plot starts at 0. */
    static constexpr int plotLeft = yLabelColumn + yTitleColumn;

    static constexpr float lowestLogarithmicX = 1.00001f;

    /** A logarithmic x axis starts at lowestLogarithmicX or above. */
    void setXAxisType(AxisType type);
    AxisType getXAxisType() const { return xType; }

    /** A logarithmic y axis needs a range above 0, and keeps its last one until it is given such a range. */
    void setYAxisType(AxisType type);
    AxisType getYAxisType() const { return yType; }

    /** These take effect with the next layout. */
    void setXLabelMode(XLabelMode mode) { xLabelMode = mode; }
    XLabelMode getXLabelMode() const { return xLabelMode; }
    void setYLabelMode(YLabelMode mode) { yLabelMode = mode; }
    YLabelMode getYLabelMode() const { return yLabelMode; }

    /** The x of the plot's left edge in this component. */
    int plotX() const { return yLabelMode == YLabelMode::left ? plotLeft : 0; }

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
    bool isLayoutPending() const { return layoutPending; }

    std::function<void(juce::Rectangle<int>)> plotAreaChanged;

protected:
    virtual void renderBackground() = 0;
    void blockingChanged(bool isNowBlocked) override;

    /** The distance of linear ticks; 0 when there is no room for any. */
    float xStep = 10.0f;
    float yStep = 0.5f;

private:
    void updateScales();
    bool canShow(const chart::SSystemRange& candidate) const;

    chart::SSystemRange range{.minX = 0, .minY = -35, .maxX = 25000, .maxY = 20};
    AxisType xType = AxisType::linear;
    AxisType yType = AxisType::linear;
    XLabelMode xLabelMode = XLabelMode::below;
    YLabelMode yLabelMode = YLabelMode::left;
    juce::Point<double> pixelsPerDecade{100, 100};
    juce::Point<double> pixelsPerUnit{1, 1};
    bool layoutPending = false;
};
