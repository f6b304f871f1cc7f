/*
 * Draws spectra by thinning them to roughly one data point per pixel column and laying splines
 * through the chosen points. rescale picks the indices, rebuildSpline turns them into knots, and
 * the base class samples the result into paths. One set of indices serves all the curves, which
 * works because extra curves have the main curve's x values.
 */
#include "FrequencyResponse.h"

#include "ValueText.h"

namespace
{
const juce::Colour initialColour{0xffe4ae30};

std::vector<juce::Point<float>> pick(const kavri::IDataProvider<float>& curve, const std::vector<unsigned>& indices)
{
    std::vector<juce::Point<float>> knots;
    knots.reserve(indices.size());
    for (const auto index : indices)
        knots.push_back(curve.getPoint(static_cast<int>(index)));
    return knots;
}
} // namespace

FrequencyResponse::FrequencyResponse(const juce::String& name, unsigned legendId, float width)
    : LineChartSeries(name, legendId, width)
{
    skipBelow9Hz = true;
    setColour(initialColour);
}

juce::String FrequencyResponse::xValueLabel(const std::string& valueText) const
{
    return "X: " + chart::cutDecimals(chart::toPlainDecimal(valueText), 1) + " Hz";
}

juce::String FrequencyResponse::yValueLabel(const std::string& valueText) const
{
    return "Y: " + chart::cutDecimals(chart::toPlainDecimal(valueText), 1) + " dB";
}

void FrequencyResponse::rescale()
{
    const auto& range = getVisibleRange();
    indices = sampleIndices(static_cast<unsigned>(getWidth()), *getDataProvider(), range.minX, range.maxX);

    // The scale only finds points to the left of its samples, and the curve needs one beyond the right edge too.
    if (!indices.empty() && indices.back() < lastShownIndex)
        indices.push_back(indices.back() + 1);

    updateSpline();
    rebuildPath();
    // Raised last, because a listener such as BreakpointSeries reads the new spline.
    rescaled();
}

void FrequencyResponse::rebuildSpline()
{
    setPoints(pick(*getDataProvider(), indices));

    curveSplines.clear();
    // The indices rise, so checking the last one is enough to keep pick inside a shorter curve.
    for (const auto& [curveKey, curve] : getCurves())
        if (curve != nullptr && !indices.empty() && indices.back() < curve->size())
            curveSplines[curveKey].setPoints(pick(*curve, indices));
}
