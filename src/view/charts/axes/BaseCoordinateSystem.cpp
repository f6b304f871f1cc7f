#include "BaseCoordinateSystem.h"

#include "core/NiceNumber.h"

namespace
{
constexpr int pixelsPerDivision = 50;

float findStep(float span, int pixels)
{
    const int divisions = pixels / pixelsPerDivision;
    return divisions > 0 ? niceNumber(span / static_cast<float>(divisions)) : 0.0f;
}
} // namespace

void BaseCoordinateSystem::setXAxisType(AxisType type)
{
    xType = type;
    setRange(range);
}

void BaseCoordinateSystem::setRange(chart::SSystemRange newRange)
{
    if (xType == AxisType::logarithmic && chart::isUsable(newRange))
    {
        newRange.minX = std::max(newRange.minX, lowestLogarithmicX);
        newRange.maxX = std::max(newRange.maxX, range.minX);
    }
    if (chart::isUsable(newRange))
        range = newRange;
}

juce::Point<float> BaseCoordinateSystem::pointToPixel(juce::Point<float> value) const
{
    const double x = xType == AxisType::linear
                         ? (double{value.x} - range.minX) * pixelsPerUnit.x
                         : (value.x > 0 ? std::log10(double{value.x} / range.minX) * pixelsPerDecade : 0.0);
    return juce::Point(x, plotHeight() - (double{value.y} - range.minY) * pixelsPerUnit.y).toFloat();
}

juce::Point<float> BaseCoordinateSystem::pointToValue(juce::Point<float> pixel) const
{
    const double x = xType == AxisType::linear ? range.minX + pixel.x / pixelsPerUnit.x
                                               : range.minX * std::pow(10.0, pixel.x / pixelsPerDecade);
    return juce::Point(x, range.minY + (plotHeight() - double{pixel.y}) / pixelsPerUnit.y).toFloat();
}

void BaseCoordinateSystem::layout()
{
    if (plotWidth() <= 0 || plotHeight() <= 0)
        return;

    xStep = findStep(range.maxX - range.minX, plotWidth());
    yStep = findStep(range.maxY - range.minY, plotHeight());
    updateScales();
    renderBackground();
    if (plotAreaChanged)
        plotAreaChanged({plotLeft, 0, plotWidth(), plotHeight()});
}

void BaseCoordinateSystem::updateScales()
{
    if (xType == AxisType::logarithmic)
        pixelsPerDecade = plotWidth() / std::log10(double{range.maxX} / range.minX);
    pixelsPerUnit = {plotWidth() / (double{range.maxX} - range.minX), plotHeight() / (double{range.maxY} - range.minY)};
}
