/*
 * Holds a chart layer's curves, visibility and hover state, and puts off geometry work until it is
 * needed. A change of data or size only sets needsRecompute and asks for a repaint; paint then
 * calls prepare, which lets the subclass rebuild its geometry through rescale. hitTest reads the
 * paths that were built last, so hovering matches what was drawn. State changes arrive in
 * onStateChanged, which hides or shows the layer and passes a master's state on to its followers.
 * Data and state can be set without a chart, but the conversions between values and pixels need
 * one.
 */
#include "ChartSeries.h"

#include "core/Text.h"
#include "view/charts/ChartBase.h"

using chart::State;

namespace
{
constexpr double lowestShownHz = 9.0001;
constexpr std::size_t longestValue = 10;

/** Half the side of a square whose corners are 10 pixels from the pointer. */
constexpr float hitReach = 7.071068f;

// Stops at the last index at the latest, so a spectrum wholly below the limit still yields a valid
// one. With points at 0, 3, 6, 9 and 12 Hz the result is 4, since 9 is still below 9.0001.
unsigned findFirstAudibleIndex(const kavri::IDataProvider<float>& spectrum)
{
    unsigned index = 0;
    while (index + 1 < spectrum.size() && spectrum.getX(static_cast<int>(index)) < lowestShownHz)
        ++index;
    return index;
}

bool passesNear(juce::Path& path, juce::Point<float> centre)
{
    // A curve counts as near when it crosses a side of the square around the pointer.
    const auto box = juce::Rectangle(centre, centre).expanded(hitReach);
    const juce::Line<float> sides[] = {{box.getTopLeft(), box.getTopRight()},
                                       {box.getBottomLeft(), box.getBottomRight()},
                                       {box.getTopLeft(), box.getBottomLeft()},
                                       {box.getTopRight(), box.getBottomRight()}};
    return std::ranges::any_of(sides, [&](auto side) { return path.intersectsLine(side); });
}
} // namespace

ChartSeries::ChartSeries(const juce::String& name, unsigned legendId) : ChartControlSource(name, legendId) {}

void ChartSeries::setDataProvider(chart::Curve curve)
{
    if (curve == nullptr || curve->size() == 0)
    {
        provider = nullptr;
        invalidate();
        setState(State::noData, false);
        return;
    }
    // The same object counts as new data once its length has changed. Values changed in place at
    // the same length are not noticed here and need a call to invalidate.
    if (curve == provider && curve->size() == lastShownIndex + 1)
        return;

    provider = std::move(curve);
    firstShownIndex = skipBelow9Hz ? findFirstAudibleIndex(*provider) : 0;
    // Cannot wrap below zero, because an empty curve was turned away above.
    lastShownIndex = provider->size() - 1;
    dataArrived();
    invalidate();
}

void ChartSeries::dataArrived()
{
    // Fresh data must not switch on a series that the user sees as off, so only noData is
    // replaced.
    if (getState() != State::noData)
        return;

    const auto masterState = getMasterState();
    const auto ownState = getRestoreState() == State::off ? State::off : State::on;
    // A master with a state of its own decides. Otherwise the series returns to off if that is its
    // restore state, and to on in every other case.
    setState(masterState != State::noData ? masterState : ownState, false);
}

State ChartSeries::getMasterState() const
{
    const auto master = owner != nullptr ? owner->getSeries(getFollowedKey().value_or(noKey)) : nullptr;
    if (master == nullptr)
        return State::noData;
    // A locked master counts as off for its followers, whatever its own state.
    return master->isLocked() ? State::off : master->getState();
}

void ChartSeries::addCurve(chart::Curve curve, unsigned curveKey)
{
    curves[curveKey] = std::move(curve);
    invalidate();
}

void ChartSeries::removeCurves(const std::function<bool(unsigned)>& isToGo)
{
    std::erase_if(curves, [&](const auto& entry) { return isToGo(entry.first); });
    invalidate();
}

void ChartSeries::clearCurves()
{
    curves.clear();
    invalidate();
}

bool ChartSeries::isReferenced() const
{
    return owner != nullptr && owner->isSeriesReferenced(key);
}

juce::String ChartSeries::xValueLabel(const std::string& valueText) const
{
    return "X: " + toJuceString(valueText, longestValue);
}

juce::String ChartSeries::yValueLabel(const std::string& valueText) const
{
    return "Y: " + toJuceString(valueText, longestValue);
}

void ChartSeries::onStateChanged(State newState, bool notify)
{
    // Other states leave the visibility as it is.
    if (newState == State::on || newState == State::off || newState == State::noData)
        setHidden(newState != State::on);
    if (owner == nullptr)
        return;

    if (const auto group = getMasterGroup())
    {
        // Followers are updated even by a silent change; only the signal depends on notify.
        owner->propagateStateToFollowers(*group, newState);
        if (notify)
            stateChanged(key, newState);
    }
    owner->getLegend().repaint();
}

void ChartSeries::setHidden(bool shouldHide)
{
    Presentable::setHidden(shouldHide);
    repaint();
}

void ChartSeries::invalidate()
{
    needsRecompute = true;
    repaint();
}

void ChartSeries::prepare()
{
    // An early return leaves needsRecompute set, so the work is caught up later. A hidden series
    // is still computed while another refers to it, because that one reads its curve.
    if (owner == nullptr || !hasData() || !needsRecompute || (isHidden() && !isReferenced()))
        return;

    // Cleared first: those who hear of the rescaling prepare this series in turn.
    needsRecompute = false;
    rescale();
}

void ChartSeries::paint(juce::Graphics& g)
{
    prepare();
    if (owner != nullptr && hasData() && !isHidden())
        paintCurve(g);
}

juce::Point<float> ChartSeries::toPixel(juce::Point<float> value) const
{
    return owner->getCoordinateSystem().pointToPixel(value);
}

juce::Point<float> ChartSeries::toValue(juce::Point<float> pixel) const
{
    return owner->getCoordinateSystem().pointToValue(pixel);
}

ITooltip& ChartSeries::getTooltip() const
{
    return *owner;
}

const chart::SSystemRange& ChartSeries::getVisibleRange() const
{
    return owner->getCoordinateSystem().getRange();
}

bool ChartSeries::hitTest(int x, int y)
{
    if (isHidden() || !hasData())
        return false;

    const auto pointer = juce::Point(x, y).toFloat();
    if (passesNear(mainPath, pointer))
    {
        // The main curve wins when several are near. Without a number of its own it reports 1 as
        // soon as there are extra curves; with the number 3 it reports 3. An extra curve with key
        // 1 reports 2.
        hoveredCurve = mainCurveNumber != 0 || curves.empty() ? mainCurveNumber : 1;
        return true;
    }
    for (auto& [curveKey, path] : curvePaths)
        if (passesNear(path, pointer))
        {
            hoveredCurve = curveKey + 1;
            return true;
        }
    return false;
}

void ChartSeries::showTooltip(const juce::MouseEvent& event)
{
    if (owner != nullptr)
        getTooltip().updateTooltip(key, event.getPosition());
}

void ChartSeries::mouseExit(const juce::MouseEvent&)
{
    if (owner != nullptr)
        getTooltip().hideTooltip(key);
}
