/*
 * Runs the zoom steps of a chart and its switching between two views. A finished rubber band gives
 * zoomIn a range; zoomIn puts the range in view on the history and zoomOut takes the latest one
 * off again. Both then pass through takeZoomStep, which shows the range before it tells the
 * derived class. Activation puts the layers back as children, and deactivation takes them away.
 */
#include "CartesianChart.h"

#include "core/NiceNumber.h"
#include "core/Text.h"

namespace
{
constexpr float maximumZoom = 1000;
constexpr int factorDigits = 6;
constexpr int thumbnailTop = 7;
constexpr int thumbnailToLegend = 5;

/** In decades on a logarithmic axis, whose lower end the axes raise to their lowest value. */
float spanOf(AxisType type, float min, float max)
{
    // Without this limit, a minimum of 0 would give an infinite span.
    const float lowest = std::max(min, BaseCoordinateSystem::lowestLogarithmicX);
    return type == AxisType::linear ? max - min : std::log10(max / lowest);
}

float areaOf(const chart::SSystemRange& range, const BaseCoordinateSystem& axes)
{
    // Only ratios of two areas are used: halving both spans gives a quarter of the area, which is
    // a zoom factor of 4.
    return spanOf(axes.getXAxisType(), range.minX, range.maxX) *
           (axes.getYAxisType() == AxisType::linear ? range.maxY - range.minY : std::log10(range.maxY / range.minY));
}
} // namespace

CartesianChart::CartesianChart(const juce::String& title, chart::Kind kind) : ChartBase(title, kind)
{
    ownThumbnail.setName(title);
    getLegend().addZoomControls([this] { zoomOut(false); });
    CartesianChart::createCoordinateSystem();
}

void CartesianChart::zoomIn(chart::SSystemRange newRange, bool linked)
{
    // Checked before the history is touched, so a refused range leaves no step to go back to.
    if (!chart::isUsable(newRange))
        return;

    // Must come before the step, while getRange still returns the old range.
    history.push_back(getRange());
    takeZoomStep(newRange, chart::Action::zoomIn, linked);
}

void CartesianChart::zoomOut(bool linked)
{
    if (history.empty())
        return;

    // A copy, as pop_back destroys the element.
    const auto previous = history.back();
    history.pop_back();
    takeZoomStep(previous, chart::Action::zoomOut, linked);
}

void CartesianChart::takeZoomStep(const chart::SSystemRange& newRange, chart::Action step, bool linked)
{
    // getAction reports the step while the axes and handlers react; the former value returns on
    // leaving.
    const juce::ScopedValueSetter underWay(action, step);
    applyRange(newRange);
    if (linked)
        onLinkedRangeChanged(newRange, step);
    else
        onRangeChanged(newRange, step);
}

void CartesianChart::applyRange(const chart::SSystemRange& newRange)
{
    const auto& axes = getCoordinateSystem();
    // The front of the history is the range before the first zoom. On linear axes, going from 100
    // by 10 to 50 by 5 gives 1000 / 250 = 4.
    const float factor = history.empty() ? 1 : areaOf(history.front(), axes) / areaOf(newRange, axes);
    // The step that passes the limit is still shown; it is mouseDown that then starts no further
    // band.
    maximumZoomReached = factor > maximumZoom;

    getLegend().setZoomLabel(maximumZoomReached ? "MAX " : numberToText(niceNumber(factor), factorDigits));
    if (auto* controls = getLegend().getZoomControls())
        controls->setButtonShown(!history.empty());

    getCoordinateSystem().setZoomed(!history.empty());
    showRange(newRange);
}

unsigned CartesianChart::addSeries(std::shared_ptr<ChartSeries> series, unsigned channel, int zOrder)
{
    const auto key = ChartBase::addSeries(series, channel, zOrder);
    if (active)
        addAndMakeVisible(*series);
    return key;
}

void CartesianChart::activate(int /*width*/, int /*height*/, bool /*animate*/)
{
    createCoordinateSystem();
    positionSnapshot();
    placeLegend();
    active = true;
}

void CartesianChart::deactivate(juce::Component* next, int /*width*/, int /*height*/, bool /*animate*/)
{
    active = false;
    if (next == nullptr)
        return;

    // Goes first because it also hides the tooltip.
    removeLegend();
    removeAllChildren();

    // The first view is the second one's host: it is covered when it is left, and uncovered when it returns.
    if (getParentComponent() == next)
        next->removeChildComponent(this);
    else
        addAndMakeVisible(next);
}

void CartesianChart::createCoordinateSystem()
{
    if (attachedThumbnail != nullptr)
        addAndMakeVisible(*attachedThumbnail);
    ChartBase::createCoordinateSystem();
}

void CartesianChart::seriesRestacked()
{
    if (attachedThumbnail == nullptr)
        return;

    // Keeps both above the series, whatever order these have just been given.
    getLegend().setAlwaysOnTop(true);
    attachedThumbnail->setAlwaysOnTop(true);
}

void CartesianChart::positionSnapshot()
{
    if (attachedThumbnail != nullptr)
        attachedThumbnail->setTopLeftPosition(BaseCoordinateSystem::plotLeft, thumbnailTop);
}

void CartesianChart::placeLegend()
{
    // The strip begins to the right of the thumbnail. On a chart too narrow for that, the legend
    // keeps its former bounds.
    const auto strip = getPlotBounds()
                           .withY(0)
                           .withHeight(getLegendHeight())
                           .withTrimmedLeft(SnapshotCanvas::thumbnailWidth + thumbnailToLegend);
    if (strip.getWidth() > 0)
        getLegend().setBounds(strip);
}

void CartesianChart::resized()
{
    ChartBase::resized();
    positionSnapshot();
    placeLegend();
    // Raised last, so that listeners find the thumbnail and legend in place.
    resizedSignal(this);
}

void CartesianChart::mouseDown(const juce::MouseEvent& event)
{
    if (!maximumZoomReached && !isBlocked() && getPlotBounds().contains(event.getPosition()))
        beginZoom(event);
}

void CartesianChart::mouseDrag(const juce::MouseEvent& event)
{
    dragZoom(event);
}

void CartesianChart::mouseUp(const juce::MouseEvent&)
{
    if (const auto chosen = endZoom())
        zoomIn(*chosen, false);
}

void CartesianChart::mouseDoubleClick(const juce::MouseEvent&)
{
    zoomOut(false);
}
