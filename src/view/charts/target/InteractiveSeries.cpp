/*
 * Turns mouse gestures into edits of the target's breakpoints. A press on an inner handle starts a
 * drag whose steps move only the pixel breakpoints; the release converts the last accepted pixel
 * to frequency and gain. Double-clicks add or remove a point. Each of these edits is made on a
 * copy of the record, which is then passed to changeDetected. Pixel indices count the low end as
 * 0, so inner breakpoint i is entry i - 1 of the record.
 */
#include "InteractiveSeries.h"

namespace
{
/** How close to the curve a double-click adds a breakpoint, in pixels. */
constexpr float pickDistance = 4;

/** Both ends, and one between them. */
constexpr unsigned fewestBreakpoints = 3;

/** While a breakpoint is dragged only its curve changes, so the chart's other curves are kept as pictures meanwhile:
    stroking them anew for every step of the mouse would cost more than a frame.
*/
void holdOtherCurvesStill(const juce::Component& dragged, bool hold)
{
    // Target curves of every kind are BreakpointSeries, so they are skipped here and go on being
    // drawn directly during the drag.
    if (auto* chart = dragged.getParentComponent())
        for (auto* child : chart->getChildren())
            if (dynamic_cast<ChartSeries*>(child) != nullptr && dynamic_cast<BreakpointSeries*>(child) == nullptr)
                child->setBufferedToImage(hold);
}
} // namespace

// The record lists only the inner points while the pixels include both ends, so three entries must
// match five pixel points; with any other count no handle is found.
std::optional<int> InteractiveSeries::findHandle(juce::Point<int> position) const
{
    // The record may have been changed from outside since the breakpoints were placed.
    if (!breakpoints || breakpoints->size() != getParameters()->tgtBreakPoints.size() + 2)
        return std::nullopt;

    const auto& points = breakpoints->getPoints();
    // The reach is a square, and the first match wins where two overlap. With a grabDistance of
    // 12, a handle at x 100 is caught from 89 to 111.
    const auto handle = std::ranges::find_if(
        points, [pointer = position.toFloat()](auto point)
        { return std::abs(point.x - pointer.x) < grabDistance && std::abs(point.y - pointer.y) < grabDistance; });
    if (handle == points.end())
        return std::nullopt;
    return static_cast<int>(handle - points.begin());
}

bool InteractiveSeries::isInner(int index) const
{
    // With five points, indices 1 to 3 are inner, and 0 and 4 are the ends.
    return breakpoints && index > 0 && index + 1 < static_cast<int>(breakpoints->size());
}

std::optional<int> InteractiveSeries::findInnerHandle(juce::Point<int> position) const
{
    const auto handle = findHandle(position);
    return handle && isInner(*handle) ? handle : std::nullopt;
}

void InteractiveSeries::mouseMove(const juce::MouseEvent& event)
{
    setMouseCursor(findInnerHandle(event.getPosition()) ? juce::MouseCursor::DraggingHandCursor
                                                        : juce::MouseCursor::CopyingCursor);
    BreakpointSeries::mouseMove(event);
}

void InteractiveSeries::mouseDown(const juce::MouseEvent& event)
{
    selectedIndex = findHandle(event.getPosition());
    // An end can be selected but not dragged here, because its place follows from the record's
    // limits and the reference.
    draggedIndex = selectedIndex && isInner(*selectedIndex) ? selectedIndex : std::nullopt;
    // Without a moved point, mouseUp commits nothing, so a plain click leaves the record alone.
    movedPoint.reset();
    if (draggedIndex)
        holdOtherCurvesStill(*this, true);
}

void InteractiveSeries::mouseDrag(const juce::MouseEvent& event)
{
    if (!draggedIndex || !breakpoints)
        return;

    // A step that is not allowed is skipped rather than clamped: the point waits at its last
    // accepted pixel, and that pixel is what mouseUp commits.
    if (const auto pixel = event.getPosition().toFloat(); canMoveTo(*draggedIndex, pixel))
    {
        breakpoints->setPoint(*draggedIndex, pixel);
        movedPoint = pixel;
        pointsChanged();
    }
    showTooltip(event);
}

bool InteractiveSeries::canMoveTo(int index, juce::Point<float> pixel) const
{
    // The index must be an inner one, since both neighbours are read. With neighbours at x 100 and
    // 160, the point may move strictly between 112 and 148, which keeps the order of the points.
    return breakpoints && pixel.y > 0 && pixel.y < static_cast<float>(getHeight()) &&
           pixel.x > breakpoints->getX(index - 1) + grabDistance &&
           pixel.x < breakpoints->getX(index + 1) - grabDistance;
}

void InteractiveSeries::mouseUp(const juce::MouseEvent&)
{
    // The index is taken out before the commit, so no drag is in progress while changeDetected
    // runs.
    const auto index = std::exchange(draggedIndex, std::nullopt);
    if (index)
        holdOtherCurvesStill(*this, false);
    if (index && movedPoint && breakpoints)
        breakpointMoved(*index, *movedPoint);
}

void InteractiveSeries::mouseDoubleClick(const juce::MouseEvent& event)
{
    selectedIndex = findHandle(event.getPosition());
    if (selectedIndex && isInner(*selectedIndex))
        removeSelectedPoint();
    else if (breakpoints)
        addPointAt(event.getMouseDownPosition().toFloat());
}

void InteractiveSeries::refreshFromReference()
{
    // A drag ends here, since its index and its pixels may mean something else afterwards.
    draggedIndex.reset();
    BreakpointSeries::refreshFromReference();
}

kavritoolbox::targetBreakPointS InteractiveSeries::toBreakpoint(juce::Point<float> pixel) const
{
    const auto value = toValue(pixel);
    return {.freq = value.x, .gain = value.y};
}

void InteractiveSeries::breakpointMoved(int index, juce::Point<float> pixel)
{
    auto edited = *getParameters();
    // Inner indices run from 1 to the number of entries: with three entries, 3 is still valid and
    // 4 is not.
    if (index > std::ssize(edited.tgtBreakPoints))
        return;

    edited.tgtBreakPoints[static_cast<std::size_t>(index - 1)] = toBreakpoint(pixel);
    changeDetected(edited);
}

void InteractiveSeries::addPointAt(juce::Point<float> pixel)
{
    juce::Point<float> nearest;
    // The curve only decides whether the click was close enough. The new point takes the position
    // of the click itself, not that of the nearest point on the curve.
    mainPath.getNearestPoint(pixel, nearest);
    if (mainPath.isEmpty() || nearest.getDistanceFrom(pixel) >= pickDistance)
        return;

    auto edited = *getParameters();
    auto& points = edited.tgtBreakPoints;
    const auto added = toBreakpoint(pixel);
    // Relies on the entries being in ascending frequency, and inserting before the first higher
    // one keeps them so: 500 Hz goes between 100 and 1000 Hz.
    const auto next = std::ranges::find_if(points, [&](const auto& point) { return point.freq > added.freq; });

    // Less than a pixel apart, two points could not be told from one another, nor dragged.
    const auto xOf = [this](float hz) { return toPixel({hz, 0}).x; };
    // Where there is no neighbour on a side, the limit of that side stands in for it, so a click
    // beyond either end is refused as well.
    const float left = xOf(next == points.begin() ? edited.lowLimitHz : std::prev(next)->freq);
    const float right = xOf(next == points.end() ? edited.highLimitHz : next->freq);
    if (pixel.x - left < 1 || right - pixel.x < 1)
        return;

    points.insert(next, added);
    changeDetected(edited);
}

void InteractiveSeries::removeSelectedPoint()
{
    // With three pixel points only one lies between the ends, and it has to stay. The second size
    // check refuses an index that may no longer match the record.
    if (!breakpoints || !selectedIndex || !isInner(*selectedIndex) || breakpoints->size() <= fewestBreakpoints ||
        breakpoints->size() != getParameters()->tgtBreakPoints.size() + 2)
        return;

    auto edited = *getParameters();
    edited.tgtBreakPoints.erase(edited.tgtBreakPoints.begin() + *selectedIndex - 1);
    changeDetected(edited);
}
