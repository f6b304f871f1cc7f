/*
 * Turns curves into polylines with up to one point per pixel column. rebuildPath has rebuildPoints
 * sample the curves, then makes the paths that paintCurve strokes and the hit test reads. A
 * subclass must bring its splines up to date before it calls rebuildPath, since the sampling reads
 * them.
 */
#include "LineChartSeries.h"

#include "AggRenderContext.h"

namespace
{
// A point that is not finite breaks the line: A, B, NaN, C, D gives two pieces, A to B and C to D.
juce::Path toPolyline(const std::vector<juce::Point<float>>& points)
{
    juce::Path path;
    bool started = false;
    for (const auto point : points)
    {
        if (!point.isFinite())
            started = false;
        else if (std::exchange(started, true))
            path.lineTo(point);
        else
            path.startNewSubPath(point);
    }
    return path;
}
} // namespace

void LineChartSeries::setUseSpline(bool shouldUseSpline)
{
    if (std::exchange(useSpline, shouldUseSpline) != shouldUseSpline)
        invalidate();
}

void LineChartSeries::updateSpline()
{
    curveSplines.clear();
    if (useSpline)
        rebuildSpline();
}

float LineChartSeries::valueAt(float x) const
{
    return useSpline ? static_cast<float>(interpolate(x)) : getDataProvider()->getYAt(x);
}

void LineChartSeries::rebuildPoints()
{
    mainPoints.clear();
    curvePoints.clear();
    if (getDataProvider() == nullptr)
        return;

    const float firstX = getDataProvider()->getX(static_cast<int>(firstShownIndex));
    const float lastX = getDataProvider()->getX(static_cast<int>(lastShownIndex));
    for (int column = 0; column < getWidth(); ++column)
    {
        const float x = toValue({static_cast<float>(column), 0}).x;
        // Keeps the curve from being extended beyond its first and last shown points.
        if (x <= firstX || x >= lastX)
            continue;

        const auto point = toPixel({x, valueAt(x)});
        // Keeps x rising when two columns come out at the same pixel position.
        if (!mainPoints.empty() && point.x <= mainPoints.back().x)
            continue;

        mainPoints.push_back(point);
        // Extra curves are sampled just at the columns that the main curve kept. One that has no
        // spline, or no data when splines are off, gets no points.
        if (useSpline)
            for (const auto& [curveKey, spline] : curveSplines)
                curvePoints[curveKey].push_back(toPixel({x, static_cast<float>(spline.interpolate(x))}));
        else
            for (const auto& [curveKey, curve] : getCurves())
                if (curve != nullptr)
                    curvePoints[curveKey].push_back(toPixel({x, curve->getYAt(x)}));
    }
}

void LineChartSeries::rebuildPath()
{
    rebuildPoints();
    mainPath = toPolyline(mainPoints);
    // Without this a removed curve would still be drawn and hit.
    curvePaths.clear();
    for (const auto& [curveKey, points] : curvePoints)
        curvePaths[curveKey] = toPolyline(points);
}

void LineChartSeries::paintCurve(juce::Graphics& g)
{
    // Expanded because a union ignores an empty rectangle, which the bounds of a flat curve are.
    auto extent = mainPath.getBounds().expanded(1);
    for (const auto& [curveKey, path] : curvePaths)
        extent = extent.getUnion(path.getBounds().expanded(1));

    AggRenderContext context(g, extent);
    context.stroke(mainPath, lineWidth, getColour());
    for (const auto& [curveKey, path] : curvePaths)
        context.stroke(path, lineWidth, getColour());
}
