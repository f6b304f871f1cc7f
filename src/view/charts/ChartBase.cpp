/*
 * Keeps the series in a registry by key and lays them over the plot area below the legend. Sizes
 * flow from the chart to the coordinate system, which reports its plot area back; only then are
 * the series placed and invalidated. Ranges are stored here and reach the axes once both are
 * given. Whenever the children change, the series are stacked anew by z-order. The chart shares
 * ownership of its series, and each of them points back to it for as long as it is registered.
 */
#include "ChartBase.h"

#include "model/hub/DataProxy.h"
#include "series/ValueText.h"

#include <ranges>

namespace
{
constexpr int tooltipLift = 5;
} // namespace

ChartBase::ChartBase(juce::String title, chart::Kind kind) : Component(title), coordinateSystem(kind)
{
    coordinateSystem.plotAreaChanged = [this](auto area) { onPlotAreaChanged(area); };
    legend.addListener(this);
}

ChartBase::~ChartBase()
{
    legend.removeListener(this);
    // Stops childrenChanged from restacking while the children are taken away.
    restacking = true;
    removeAllChildren();
    // A series can outlive the chart through other shared pointers, so its way back must be cut.
    for (const auto& series : std::views::values(registry))
        series->owner = nullptr;
}

void ChartBase::createCoordinateSystem()
{
    // Later children lie further in front, which is why the rubber band comes last; it is added
    // without being made visible.
    addAndMakeVisible(coordinateSystem);
    createLegend();
    for (const auto& series : std::views::values(registry))
        addAndMakeVisible(*series);
    addChildComponent(rubberBand);
}

void ChartBase::createLegend()
{
    addAndMakeVisible(legend);
}

void ChartBase::removeLegend()
{
    // The stored key always matches, so this hides the tooltip whichever series it belongs to.
    hideTooltip(tooltipKey);
    removeChildComponent(&legend);
}

unsigned ChartBase::addSeries(std::shared_ptr<ChartSeries> series, unsigned channel, int zOrder)
{
    series->owner = this;
    series->key = ++lastKey;
    series->channel = channel;
    series->zOrder = zOrder;
    registry[lastKey] = series;

    // Before the first layout there is no plot area; onPlotAreaChanged sets the bounds later.
    if (!plotArea.isEmpty())
        series->setBounds(getPlotBounds());

    // A follower whose master is not registered gets neither a legend entry nor a new state.
    if (const auto masterKey = series->getFollowedKey(); !masterKey)
        legend.addEntry(*series);
    else if (registry.contains(*masterKey))
        series->setState(series->getMasterState(), false);
    return series->key;
}

std::shared_ptr<ChartSeries> ChartBase::getSeries(unsigned key) const
{
    const auto found = registry.find(key);
    return found != registry.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<ChartSeries>> ChartBase::getFollowers(unsigned masterKey) const
{
    std::vector<std::shared_ptr<ChartSeries>> followers;
    // The followed key is optional, and an empty one equals no key, so series without a master are
    // left out.
    std::ranges::copy_if(std::views::values(registry), std::back_inserter(followers),
                         [=](const auto& series) { return series->getFollowedKey() == masterKey; });
    return followers;
}

void ChartBase::removeSeries(unsigned key)
{
    const auto series = getSeries(key);
    if (series == nullptr)
        return;

    hideTooltip(key);
    legend.removeEntry(*series);
    removeChildComponent(series.get());
    // The caller may still hold the series, which must no longer point to this chart.
    series->owner = nullptr;
    registry.erase(key);
}

void ChartBase::removeSeries(const std::shared_ptr<ChartSeries>& series)
{
    // Keys are counted per chart, so without the owner check a series of another chart could
    // remove the one here that has the same number.
    if (series != nullptr && series->owner == this)
        removeSeries(series->key);
}

bool ChartBase::isSeriesReferenced(unsigned key) const
{
    return std::ranges::any_of(std::views::values(registry), [=](const auto& series)
                               { return series->key != key && series->getReferenceSeries() == key; });
}

void ChartBase::propagateStateToFollowers(unsigned masterKey, chart::State state)
{
    // Goes through a separate list, so the loop does not depend on the registry staying unchanged
    // while states are set.
    for (const auto& follower : getFollowers(masterKey))
        follower->setState(state, false);
}

void ChartBase::invalidateAllSeries()
{
    for (const auto& series : std::views::values(registry))
        series->invalidate();
}

chart::SSystemRange ChartBase::dataRange() const
{
    constexpr float largest = std::numeric_limits<float>::max();

    // Starts reversed, so that the first curve replaces all four values.
    chart::SSystemRange bounds{largest, largest, -largest, -largest};
    for (const auto& series : std::views::values(registry))
        if (const auto& curve = series->getDataProvider())
            bounds = {std::min(bounds.minX, curve->getMinX()), std::min(bounds.minY, curve->getMinY()),
                      std::max(bounds.maxX, curve->getMaxX()), std::max(bounds.maxY, curve->getMaxY())};
    return bounds;
}

void ChartBase::setXRange(float min, float max)
{
    if (!chart::isUsable(min, max) || (min == range.minX && max == range.maxX))
        return;

    range.minX = min;
    range.maxX = max;
    xRangeGiven = true;
    relayoutIfRangesSet();
}

void ChartBase::setYRange(float min, float max)
{
    if (!chart::isUsable(min, max) || (min == range.minY && max == range.maxY))
        return;

    range.minY = min;
    range.maxY = max;
    yRangeGiven = true;
    relayoutIfRangesSet();
}

void ChartBase::showRange(const chart::SSystemRange& newRange)
{
    range = newRange;
    xRangeGiven = yRangeGiven = true;
    relayoutIfRangesSet();
}

void ChartBase::relayoutIfRangesSet()
{
    // After setXRange alone the range is only stored; the first setYRange that is accepted then
    // hands over both.
    if (!xRangeGiven || !yRangeGiven)
        return;

    coordinateSystem.setRange(range);
    coordinateSystem.layout();
}

void ChartBase::setLegendHeight(int height)
{
    legendHeight = height;
    // A virtual call, so a derived chart also moves its own parts to suit the new height.
    resized();
}

void ChartBase::resized()
{
    // The series are not placed here: they follow when the coordinate system reports its plot
    // area.
    coordinateSystem.setBounds(getLocalBounds().withTrimmedTop(legendHeight));
}

void ChartBase::onPlotAreaChanged(juce::Rectangle<int> area)
{
    plotArea = area;
    // getPlotBounds replaces the top of the reported area with the legend height, which turns it
    // into the chart's coordinates.
    for (const auto& series : std::views::values(registry))
        series->setBounds(getPlotBounds());
    invalidateAllSeries();
}

chart::SSystemRange ChartBase::pixelRectToRange() const
{
    // Made relative to the plot area: with a legend height of 50, a band that starts at y = 80
    // starts at 30 here. Pixels count downwards, so the bottom left corner holds the minima.
    const auto band = (rubberBand.getBounds() - getPlotBounds().getPosition()).toFloat();
    const auto min = coordinateSystem.pointToValue(band.getBottomLeft());
    const auto max = coordinateSystem.pointToValue(band.getTopRight());
    // Moves a band that begins below 0 to the right without changing its width: -5 to 20 becomes 0
    // to 25.
    const float shift = std::max(0.0f, -min.x);
    return {min.x + shift, min.y, max.x + shift, max.y};
}

void ChartBase::updateTooltip(unsigned key, juce::Point<int> point)
{
    const auto series = getSeries(key);
    if (series == nullptr)
        return;

    // Without a record for the channel, the caption stands alone.
    const auto record = DataProxy::getInstance()->findChannel(series->getChannel());
    const auto value = series->toValue(point.toFloat());
    const juce::StringArray lines{series->getCaption() + (record != nullptr ? " (" + record->name + ")" : ""),
                                  series->xValueLabel(chart::valueText(value.x)),
                                  series->yValueLabel(chart::valueText(value.y))};

    // Taken as a point of the chart, it lies above the pointer by the legend's height, clear of the curve.
    tooltipKey = key;
    legend.getToolTip().show(lines, localPointToGlobal(point).translated(0, -tooltipLift));
}

void ChartBase::hideTooltip(unsigned key)
{
    if (key == tooltipKey)
        legend.getToolTip().setVisible(false);
}

void ChartBase::mouseMove(const juce::MouseEvent& event)
{
    setMouseCursor(getPlotBounds().contains(event.getPosition()) ? juce::MouseCursor::CrosshairCursor
                                                                 : juce::MouseCursor::NormalCursor);
}

void ChartBase::visibilityChanged()
{
    hideTooltip(tooltipKey);
}

void ChartBase::childrenChanged()
{
    // toBehind changes the order of the children and so leads back here; the flag ends that
    // recursion.
    if (restacking)
        return;
    const juce::ScopedValueSetter guard(restacking, true);

    std::vector<ChartSeries*> stack;
    // Series of a chart that is not active are registered but are no children, so they are left
    // out.
    for (const auto& series : std::views::values(registry))
        if (series->getParentComponent() == this)
            stack.push_back(series.get());

    // Z-orders 2, 0 and 1 are sorted to 0, 1 and 2, and each is then put behind the one before.
    // Equal z-orders keep the order of their keys, so the series added earlier lies in front.
    std::ranges::stable_sort(stack, {}, &ChartSeries::getZOrder);
    for (std::size_t i = 1; i < stack.size(); ++i)
        stack[i]->toBehind(stack[i - 1]);
    // Called while the flag is still set, so an override may reorder children without starting
    // another round.
    seriesRestacked();
}
