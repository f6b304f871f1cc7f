/*
 * Holds an editable list of curve points and, after each change to it, recalculates the ranges
 * that the getters then return without a search.
 */
#include "model/curves/TargetDataContainer.h"

#include <algorithm>

TargetDataContainer::TargetDataContainer(Points initialPoints) : points(std::move(initialPoints))
{
    recomputeRanges();
}

void TargetDataContainer::setPoint(int index, juce::Point<float> point)
{
    points[static_cast<std::size_t>(index)] = point;
    recomputeRanges();
}

void TargetDataContainer::insertPoint(int index, juce::Point<float> point)
{
    points.insert(points.begin() + index, point);
    recomputeRanges();
}

void TargetDataContainer::removePoint(int index)
{
    points.erase(points.begin() + index);
    recomputeRanges();
}

unsigned TargetDataContainer::findIndex(float x) const
{
    if (points.empty())
        return noIndex;

    const auto firstAbove = std::ranges::find_if(points, [x](auto point) { return point.x > x; });
    // Steps back from the first point above x to the one before it, stopping at zero. With points
    // at 20, 100 and 1000, x = 100 gives 1, x = 10 gives 0 and x = 5000 gives 2.
    return std::max(static_cast<unsigned>(firstAbove - points.begin()), 1u) - 1;
}

void TargetDataContainer::recomputeRanges()
{
    if (points.empty())
        return;

    const auto [lowest, highest] = std::ranges::minmax(points, {}, &juce::Point<float>::y);
    extent = {.minX = points.front().x, .minY = lowest.y, .maxX = points.back().x, .maxY = highest.y};
}
