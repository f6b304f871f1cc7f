/*
 * Rebuilds its path on every paint, straight from the samples, so rescale and the splines have no
 * part in it. paintCurve works out how many samples fall on one pixel and chooses between a line
 * through single samples and a filled band between their lowest and highest values. The path stays
 * in mainPath, where the base class's hit test finds it.
 */
#include "ImpulseResponse.h"

#include "AggRenderContext.h"
#include "ValueText.h"

#include <ranges>

namespace
{
constexpr float envelopeOutlineWidth = 1;

void extend(juce::Path& path, juce::Point<float> point, bool isFirst)
{
    if (isFirst)
        path.startNewSubPath(point);
    else
        path.lineTo(point);
}
} // namespace

ImpulseResponse::ImpulseResponse(const juce::String& name, unsigned legendId, float width)
    : LineChartSeries(name, legendId, width)
{
    setColour(juce::Colours::cyan);
}

juce::String ImpulseResponse::xValueLabel(const std::string& valueText) const
{
    const auto seconds = chart::parseValue(valueText);
    const auto milliseconds = seconds ? chart::valueText(static_cast<float>(*seconds * 1000)) : "";
    return "X: " + chart::cutDecimals(chart::toPlainDecimal(milliseconds), 2) + " ms";
}

juce::String ImpulseResponse::yValueLabel(const std::string& valueText) const
{
    return "Y: " + chart::cutDecimals(chart::toPlainDecimal(valueText), 3);
}

void ImpulseResponse::paintCurve(juce::Graphics& g)
{
    mainPath.clear();
    const auto& curve = *getDataProvider();
    if (!chart::isUsable(curve.getMinX(), curve.getMaxX()) || getWidth() <= 0)
        return;

    const auto& range = getVisibleRange();
    const double lastIndex = curve.size() - 1;
    // 48001 samples over one second give 48000 steps per second. A view of 0.1 s on 600 pixels
    // then holds 8 samples per pixel and is drawn as a band.
    const double samplesPerSecond = lastIndex / (curve.getMaxX() - curve.getMinX());
    const double samplesPerPixel = (range.maxX - range.minX) * samplesPerSecond / getWidth();
    // Negative when the view starts before the data: traceSamples gets it clamped, and
    // traceEnvelope skips the columns concerned.
    const double firstIndex = (range.minX - curve.getMinX()) * samplesPerSecond;

    const bool isBand = samplesPerPixel > 1;
    mainPath = isBand ? traceEnvelope(firstIndex, samplesPerPixel)
                      : traceSamples(static_cast<int>(std::clamp(firstIndex, 0.0, lastIndex)));

    AggRenderContext context(g, mainPath.getBounds());
    if (isBand)
        context.fill(mainPath, getColour());
    // The outline keeps a band visible where its lowest and highest values coincide and leave no
    // area to fill.
    context.stroke(mainPath, isBand ? envelopeOutlineWidth : lineWidth, getColour());
}

juce::Path ImpulseResponse::traceSamples(int firstIndex) const
{
    const auto& curve = *getDataProvider();

    juce::Path line;
    for (int index = firstIndex; index < static_cast<int>(curve.size()); ++index)
    {
        const auto point = toPixel(curve.getPoint(index));
        extend(line, point, index == firstIndex);
        // Checked after the point is added, so that the line reaches the right edge.
        if (point.x >= static_cast<float>(getWidth()))
            break;
    }
    return line;
}

juce::Path ImpulseResponse::traceEnvelope(double firstIndex, double samplesPerPixel) const
{
    const auto& curve = *getDataProvider();
    const double lastIndex = curve.size() - 1;

    juce::Path band;
    std::vector<juce::Point<float>> upperEdge;
    for (int column = 0; column < getWidth(); ++column)
    {
        const double from = firstIndex + samplesPerPixel * column;
        if (from < 0)
            continue;
        if (from > lastIndex)
            break;

        auto span = juce::Range<float>::emptyRange(curve.getY(static_cast<int>(from)));
        // Includes the sample at which the next column starts, so that neighbours join up. From
        // 10, with 8 samples per pixel, this column covers 10 to 18 and the next one begins at 18.
        const auto to = static_cast<int>(std::min(from + samplesPerPixel, lastIndex));
        for (int index = static_cast<int>(from) + 1; index <= to; ++index)
            span = span.getUnionWith(curve.getY(index));

        const auto x = static_cast<float>(column);
        // The lower edge is traced from left to right. The upper one is collected and added
        // backwards below, which makes the band a single closed outline.
        extend(band, {x, toPixel({0, span.getStart()}).y}, upperEdge.empty());
        upperEdge.emplace_back(x, toPixel({0, span.getEnd()}).y);
    }

    for (const auto point : std::views::reverse(upperEdge))
        band.lineTo(point);
    band.closeSubPath();
    return band;
}
