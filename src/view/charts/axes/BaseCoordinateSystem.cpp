/*
 * Converts between values and pixels on linear and logarithmic axes, and derives the tick steps
 * and scales from the range and the plot's size. Setters only change the state; layout() then
 * computes the scales, has the background drawn and reports the plot area. Until that layout has
 * run, conversions combine the new range with the old scales.
 */
#include "BaseCoordinateSystem.h"

#include "core/NiceNumber.h"

namespace
{
constexpr int pixelsPerDivision = 50;

/** Stands in for the pixels per decade of an axis whose range has no ratio. */
constexpr double fallbackPixelsPerDecade = 50;

float findStep(float span, int pixels)
{
    // Whole divisions only: 620 pixels hold 12, so a span of 60 passes 5 to niceNumber(). Below 50
    // pixels there is none, and the step is 0.
    const int divisions = pixels / pixelsPerDivision;
    return divisions > 0 ? niceNumber(span / static_cast<float>(divisions)) : 0.0f;
}

/** From the lower end of an axis. A logarithmic axis puts what is not above 0 at its lower end. */
double toOffset(AxisType type, double value, double min, double perDecade, double perUnit)
{
    if (type == AxisType::linear)
        return (value - min) * perUnit;
    return value > 0 && min > 0 ? std::log10(value / min) * perDecade : 0.0;
}

double fromOffset(AxisType type, double offset, double min, double perDecade, double perUnit)
{
    return type == AxisType::linear ? min + offset / perUnit : min * std::pow(10.0, offset / perDecade);
}

double findPixelsPerDecade(double pixels, float min, float max)
{
    const double ratio = double{max} / min;
    // From 20 to 20000 there are three decades, so 900 pixels give 300 for each.
    return ratio > 0 ? pixels / std::log10(ratio) : fallbackPixelsPerDecade;
}
} // namespace

void BaseCoordinateSystem::setXAxisType(AxisType type)
{
    xType = type;
    // Applies the limit to the present range as well: the initial lower end of 0 rises to
    // lowestLogarithmicX.
    setRange(range);
}

void BaseCoordinateSystem::setYAxisType(AxisType type)
{
    yType = type;
}

bool BaseCoordinateSystem::canShow(const chart::SSystemRange& candidate) const
{
    return chart::isUsable(candidate) && (yType == AxisType::linear || candidate.minY > 0);
}

void BaseCoordinateSystem::setRange(chart::SSystemRange newRange)
{
    if (xType == AxisType::logarithmic && chart::isUsable(newRange))
    {
        newRange.minX = std::max(newRange.minX, lowestLogarithmicX);
        newRange.maxX = std::max(newRange.maxX, range.minX);
    }
    // Checked after the limit, which can leave a range that no longer rises.
    if (canShow(newRange))
        range = newRange;
}

juce::Point<float> BaseCoordinateSystem::pointToPixel(juce::Point<float> value) const
{
    const double x = toOffset(xType, value.x, range.minX, pixelsPerDecade.x, pixelsPerUnit.x);
    const double y = toOffset(yType, value.y, range.minY, pixelsPerDecade.y, pixelsPerUnit.y);
    // Values grow upwards but pixel rows downwards, so the highest value lands on row 0.
    return juce::Point(x, plotHeight() - y).toFloat();
}

juce::Point<float> BaseCoordinateSystem::pointToValue(juce::Point<float> pixel) const
{
    const double x = fromOffset(xType, pixel.x, range.minX, pixelsPerDecade.x, pixelsPerUnit.x);
    const double y = fromOffset(yType, plotHeight() - double{pixel.y}, range.minY, pixelsPerDecade.y, pixelsPerUnit.y);
    return juce::Point(x, y).toFloat();
}

void BaseCoordinateSystem::layout()
{
    if (plotWidth() <= 0 || plotHeight() <= 0)
        return;
    if (isBlocked())
    {
        // However many layouts are asked for meanwhile, one flag remembers them, and a single
        // layout follows.
        layoutPending = true;
        return;
    }

    layoutPending = false;
    xStep = findStep(range.maxX - range.minX, plotWidth());
    yStep = findStep(range.maxY - range.minY, plotHeight());
    // The scales come before the background, whose lines are placed with pointToPixel().
    updateScales();
    renderBackground();
    if (plotAreaChanged)
        plotAreaChanged({plotX(), 0, plotWidth(), plotHeight()});
}

void BaseCoordinateSystem::blockingChanged(bool isNowBlocked)
{
    // The flag behind isBlocked() is already cleared at this point, so layout() goes through.
    if (!isNowBlocked && layoutPending)
        layout();
}

void BaseCoordinateSystem::updateScales()
{
    if (xType == AxisType::logarithmic)
        pixelsPerDecade.x = findPixelsPerDecade(plotWidth(), range.minX, range.maxX);
    if (yType == AxisType::logarithmic)
        pixelsPerDecade.y = findPixelsPerDecade(plotHeight(), range.minY, range.maxY);
    pixelsPerUnit = {plotWidth() / (double{range.maxX} - range.minX), plotHeight() / (double{range.maxY} - range.minY)};
}
