/*
 * Draws a target curve through editable breakpoints whose two ends sit on a reference series. When
 * the reference is rescaled or the target is edited, rebuildBreakpoints converts the stored
 * frequencies and levels to pixels and adds the ends, and writeBackTarget stores the completed
 * list. From then on the spline, the sampled line and the handles all work in pixels. The optional
 * breakpoints are the shared state: while they are absent, no handles are drawn and nothing is
 * written back.
 */
#include "BreakpointSeries.h"

#include "TargetStore.h"
#include "view/charts/ChartBase.h"
#include "view/charts/series/ValueText.h"

namespace
{
constexpr float targetLineWidth = 2.5f;
const juce::Colour handleFill{0xffff9d37};
const juce::Colour handleOutline{0xffa55a00};
const juce::Colour endMarkColour{0xffe2530e};
const juce::Rectangle<int> endMark{-2, -5, 5, 10};

/** Lets the line run out of the plot instead of ending at its edge. */
constexpr float overhang = 2;

float readLevel(const kavri::IDataProvider<float>& spectrum, float hz)
{
    // Takes the point after the one found, held to the last index: in a spectrum of 100 points,
    // index 99 stays 99.
    return spectrum.getY(static_cast<int>(std::min(spectrum.findIndex(hz) + 1, spectrum.size() - 1)));
}
} // namespace

BreakpointSeries::BreakpointSeries(const juce::String& name, unsigned legendId)
    : LineChartSeries(name, legendId, targetLineWidth)
{
}

BreakpointSeries::Parameters BreakpointSeries::targetOf(const std::shared_ptr<ChannelViewData>& record)
{
    // The result points at the target inside the record but shares ownership of the whole record,
    // so the target cannot outlive it.
    return record != nullptr ? Parameters(record, &record->target) : nullptr;
}

void BreakpointSeries::setReferenceSeries(unsigned newKey)
{
    referenceKey = newKey;
    connectReference();
}

void BreakpointSeries::connectReference()
{
    // Dropped first, so that a former reference no longer triggers refreshes.
    referenceConnection.disconnect();
    if (const auto reference = getChart() != nullptr ? getChart()->getSeries(referenceKey) : nullptr)
        referenceConnection = reference->rescaled.connect([this] { refreshFromReference(); });

    // The breakpoints are those of another record, and must not be edited as if they were this one's.
    breakpoints.reset();
    // The rebuild waits for prepare.
    needsRefresh = true;
    invalidate();
}

std::shared_ptr<LineChartSeries> BreakpointSeries::findReference() const
{
    if (getChart() == nullptr)
        return nullptr;

    // The cast is needed because placeEnd reads the reference's spline, which a plain ChartSeries
    // lacks.
    auto reference = std::dynamic_pointer_cast<LineChartSeries>(getChart()->getSeries(referenceKey));
    return reference != nullptr && reference->getDataProvider() != nullptr ? reference : nullptr;
}

void BreakpointSeries::prepare()
{
    // Must come before the base call, which may run rescale and build the spline from these
    // breakpoints.
    if (needsRefresh)
        refreshFromReference();
    LineChartSeries::prepare();
}

void BreakpointSeries::refreshFromReference()
{
    // Preparing the reference in rebuildBreakpoints can raise its rescaled signal, which leads
    // back here. The flag ends that loop.
    if (rebuilding)
        return;

    needsRefresh = false;
    rebuildBreakpoints();
    writeBackTarget();
}

void BreakpointSeries::rebuildBreakpoints()
{
    const juce::ScopedValueSetter guard(rebuilding, true);
    // If a condition below fails, the series is left without breakpoints rather than with outdated
    // ones.
    breakpoints.reset();

    const auto reference = findReference();
    const auto& parameters = getParameters();
    if (reference != nullptr && parameters != nullptr && !getBounds().isEmpty() &&
        chart::isUsable(parameters->lowLimitHz, parameters->highLimitHz))
    {
        // Brings the reference's spline up to date with the view before the ends are read from it,
        // even if the reference is hidden.
        reference->prepare();
        keptLowEnd = placeEnd(*reference, parameters->lowLimitHz, keptLowEnd);
        keptHighEnd = placeEnd(*reference, parameters->highLimitHz, keptHighEnd);

        // The low end goes first and the high end last, so the list has at least two points.
        // paintHandles relies on that.
        TargetDataContainer::Points pixels{toPixel(keptLowEnd)};
        for (const auto& point : parameters->tgtBreakPoints)
            pixels.push_back(toPixel({point.freq, point.gain}));
        pixels.push_back(toPixel(keptHighEnd));

        // One value without a finite pixel position would spoil the whole spline, so then no
        // breakpoints are set.
        if (std::ranges::all_of(pixels, &juce::Point<float>::isFinite))
        {
            breakpoints.emplace(std::move(pixels)).chartRange = getVisibleRange();
            dataArrived();
        }
    }
    pointsChanged();
}

juce::Point<float> BreakpointSeries::placeEnd(const LineChartSeries& reference, float hz, juce::Point<float> kept) const
{
    // The reference's spline only spans what is in view, and runs wild beyond it.
    if (reference.isValid() && hz >= reference.xValues.front() && hz <= reference.xValues.back())
        return {hz, reference.interpolate(hz)};
    // Keeps an end steady while it is out of view. With a limit of 100 Hz and a view from 200 Hz,
    // the level found earlier for 100 is used again; once the limit moves to 80, the level is read
    // from the data.
    return kept.x == hz ? kept : juce::Point(hz, readLevel(*reference.getDataProvider(), hz));
}

void BreakpointSeries::writeBackTarget()
{
    if (!breakpoints)
        return;

    auto target = *getParameters();
    // The stored curve is the user's points between the two ends: two target points give four
    // curve points. tgtBreakPoints itself stays without the ends, or they would be added again at
    // the next rebuild.
    target.curveBreakPoints = target.tgtBreakPoints;
    target.curveBreakPoints.insert(target.curveBreakPoints.begin(), {keptLowEnd.x, keptLowEnd.y});
    target.curveBreakPoints.push_back({keptHighEnd.x, keptHighEnd.y});
    chart::storeTarget(getChannel(), std::move(target));
}

void BreakpointSeries::changeDetected(const kavritoolbox::targetParamS& edited)
{
    if (getParameters() == nullptr)
        return;

    *getParameters() = edited;
    // The pixels are derived from the parameters, so the edit has to be in place before this call.
    rebuildBreakpoints();
    writeBackTarget();
}

bool BreakpointSeries::hasUnorderedPoints() const
{
    // Equal neighbours count as unordered too: x values of 10, 40, 40 are reported, because a
    // spline needs x to rise strictly.
    return breakpoints && std::ranges::adjacent_find(breakpoints->getPoints(), std::greater_equal(),
                                                     &juce::Point<float>::x) != breakpoints->getPoints().end();
}

void BreakpointSeries::rescale()
{
    // Calls rebuildSpline directly, so this series goes through its spline whatever setUseSpline
    // says.
    rebuildSpline();
    rebuildPath();
}

void BreakpointSeries::rebuildSpline()
{
    if (breakpoints)
        setPoints(breakpoints->getPoints());
}

void BreakpointSeries::rebuildPoints()
{
    mainPoints.clear();
    if (!breakpoints)
        return;

    const float from = std::max(breakpoints->getMinX(), -overhang);
    const float to = std::min(breakpoints->getMaxX(), static_cast<float>(getWidth()) + overhang);
    if (!isValid() || from >= to)
        return;

    // Starts at the exact end and then moves on to whole pixels. From 12.4 to 15.2 this gives
    // 12.4, 13, 14 and 15, and the line below adds 15.2, so the curve meets both ends.
    for (float x = from; x < to; x = std::floor(x) + 1)
        mainPoints.emplace_back(x, interpolate(x));
    mainPoints.emplace_back(to, interpolate(to));
}

void BreakpointSeries::paintCurve(juce::Graphics& g)
{
    // While an action is under way the curve is still drawn with its points out of order;
    // otherwise neither line nor handles appear.
    if (hasUnorderedPoints() && getChart()->getAction() == chart::Action::none)
        return;

    LineChartSeries::paintCurve(g);
    paintHandles(g);
}

void BreakpointSeries::paintHandles(juce::Graphics& g) const
{
    if (!breakpoints)
        return;

    paintEndMarks(g);

    const auto& points = breakpoints->getPoints();
    // Leaves out the first and last points, which get end marks instead of handles.
    for (const auto point : std::span(points).subspan(1, points.size() - 2))
    {
        const auto ring = juce::Rectangle(point, point).expanded(handleRadius);
        if (!ring.intersects(getLocalBounds().toFloat()))
            continue;

        g.setColour(handleOutline);
        g.drawEllipse(ring, 1);
        g.setColour(handleFill);
        // One pixel smaller, so that the outline stays visible.
        g.fillEllipse(ring.reduced(1));
    }
}

void BreakpointSeries::paintEndMarks(juce::Graphics& g) const
{
    if (!breakpoints)
        return;

    g.setColour(endMarkColour);
    // The margin lets a mark just outside the plot still show its inner part. An end at (30.7,
    // 100.2) is cut to (30, 100), and its mark spans 28 to 33 across and 95 to 105 down.
    for (const auto end : {breakpoints->getPoints().front(), breakpoints->getPoints().back()})
        if (getLocalBounds().toFloat().expanded(handleRadius).contains(end))
            g.fillRect(endMark + end.toInt());
}

juce::String BreakpointSeries::xValueLabel(const std::string& valueText) const
{
    return "X: " + chart::cutDecimals(valueText, 1) + " Hz";
}

juce::String BreakpointSeries::yValueLabel(const std::string& valueText) const
{
    return "Y: " + chart::cutDecimals(valueText, 1) + " dB";
}
