/*
 * Keeps two limit zones in line with the target's ends, and turns moves of their knobs into new
 * limit frequencies. A proposed edge is snapped to a measured frequency of the reference series,
 * checked against the plot's margin and the nearest breakpoint, and written into a copy of the
 * record. Limit moves and breakpoint edits both end in commitTarget, which updates this curve
 * first and then hands its record to the passive followers.
 */
#include "TargetCurve.h"

#include "PassiveTargetCurve.h"
#include "view/charts/ChartBase.h"

namespace
{
/** A zone reaches this many pixels beyond the curve's end, which puts its knob in line with that end. */
constexpr int zoneOverlap = 5;

/** How close a drag brings the limits to the plot's edges, in pixels. */
constexpr float lowLimitMargin = BaseCoordinateSystem::yLabelColumn;
constexpr float highLimitMargin = 10;

/** Zoomed in, an end lies far outside the plot; its zone need only reach far enough to take the knob out of sight. */
constexpr float zoneOverhang = 100;
} // namespace

TargetCurve::TargetCurve() : InteractiveSeries("Target", 9)
{
    lowZone.edgeMoved = [this](int edge) { return lowLimitMoved(edge); };
    highZone.edgeMoved = [this](int edge) { return highLimitMoved(edge); };
    addAndMakeVisible(lowZone);
    addAndMakeVisible(highZone);
}

void TargetCurve::pointsChanged()
{
    InteractiveSeries::pointsChanged();
    layoutCoasters();
}

void TargetCurve::layoutCoasters()
{
    if (!breakpoints)
    {
        // Empty bounds also take the knobs away, since a zone shows its knob only when it is wider
        // than the knob.
        lowZone.setBounds({});
        highZone.setBounds({});
        return;
    }

    const float right = static_cast<float>(getWidth()) + zoneOverhang;
    // In a plot 400 pixels wide, an end at x 9000 is clamped to 500, so the low zone's knob lies
    // beyond the right edge. An end at 30 gives a low zone 35 pixels wide.
    const auto lowEnd = static_cast<int>(std::clamp(breakpoints->getMinX(), 0.0f, right));
    const auto highEnd = static_cast<int>(std::clamp(breakpoints->getMaxX(), -zoneOverhang, right));
    lowZone.setBounds(getLocalBounds().withWidth(lowEnd + zoneOverlap));
    highZone.setBounds(getLocalBounds().withLeft(highEnd - zoneOverlap));
}

void TargetCurve::setHidden(bool shouldHide)
{
    InteractiveSeries::setHidden(shouldHide);
    lowZone.setHidden(shouldHide);
    highZone.setHidden(shouldHide);
}

bool TargetCurve::hitTest(int x, int y)
{
    // JUCE asks a component's hitTest before it looks at the children, so a knob away from the
    // curve would get no mouse events unless it were counted here.
    return lowZone.isOnKnob({x, y}) || highZone.isOnKnob({x, y}) || InteractiveSeries::hitTest(x, y);
}

void TargetCurve::commitTarget(const kavritoolbox::targetParamS& edited)
{
    // The call names the base class because this class overrides changeDetected to call
    // commitTarget; a plain virtual call would recurse without end.
    InteractiveSeries::changeDetected(edited);

    for (const auto& follower : getChart()->getFollowers(getKey()))
        if (auto* linked = dynamic_cast<PassiveTargetCurve*>(follower.get()))
        {
            // Followers are given this curve's own record pointer, not a copy, so it has to be up
            // to date before this loop runs.
            linked->setParameters(getParameters());
            linked->prepare();
        }
}

std::optional<juce::Point<float>> TargetCurve::findMeasuredPointAt(int x) const
{
    const auto reference = findReference();
    if (reference == nullptr || !breakpoints)
        return std::nullopt;

    const auto& spectrum = *reference->getDataProvider();
    const float hz = toValue({static_cast<float>(x), 0}).x;
    const auto index = spectrum.findIndex(hz);
    const auto below = spectrum.getPoint(static_cast<int>(index));
    const auto above = spectrum.getPoint(static_cast<int>(std::min(index + 1, spectrum.size() - 1)));
    // The closer of two neighbouring points wins, and the one at the found index on a tie. At the
    // last index both are the same point, so nothing is read past the end.
    return std::abs(above.x - hz) < std::abs(below.x - hz) ? above : below;
}

bool TargetCurve::lowLimitMoved(int edge)
{
    // The zone reaches past the curve's end, so an edge at x 205 asks for an end at 200.
    const auto end = findMeasuredPointAt(edge - zoneOverlap);
    if (!end || !breakpoints)
        return false;

    const float x = toPixel(*end).x;
    // Room is judged at the snapped frequency, not at the mouse. Point 1 is the first after the
    // low end, and the limit must stay more than grabDistance to its left.
    if (x <= lowLimitMargin || x >= breakpoints->getX(1) - grabDistance)
        return false;

    auto edited = *getParameters();
    edited.lowLimitHz = end->x;
    commitTarget(edited);
    return true;
}

bool TargetCurve::highLimitMoved(int edge)
{
    // The high zone starts before the curve's end, so here an edge at x 395 asks for an end at
    // 400.
    const auto end = findMeasuredPointAt(edge + zoneOverlap);
    if (!end || !breakpoints)
        return false;

    const float x = toPixel(*end).x;
    const float neighbour = breakpoints->getX(static_cast<int>(breakpoints->size()) - 2);
    if (x >= static_cast<float>(getWidth()) - highLimitMargin || x <= neighbour + grabDistance)
        return false;

    auto edited = *getParameters();
    edited.highLimitHz = end->x;
    commitTarget(edited);
    return true;
}
