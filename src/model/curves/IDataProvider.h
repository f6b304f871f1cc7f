#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kavri
{

/** A curve as the charts read it: points in rising x order. Indices are not checked, and the ranges of an empty curve
    mean nothing.
*/
template <typename T>
class IDataProvider
{
public:
    static constexpr T noValue = -1;

    virtual ~IDataProvider() = default;

    virtual unsigned size() const = 0;

    virtual T getX(int index) const = 0;
    virtual T getY(int index) const = 0;
    juce::Point<T> getPoint(int index) const { return {getX(index), getY(index)}; }

    virtual T getMinX() const = 0;
    virtual T getMaxX() const = 0;
    virtual T getMinY() const = 0;
    virtual T getMaxY() const = 0;

    /** The last point to the left of x, or the first point when there is none. */
    virtual unsigned findIndex(T x) const = 0;

    /** The y of the first point at or to the right of x; noValue when there is none, or the curve offers no lookup. */
    virtual T getYAt(T /*x*/) const { return noValue; }

protected:
    /** How many points lie to the left of x, by bisection. */
    unsigned countPointsBelow(T x) const
    {
        unsigned low = 0;
        for (unsigned high = size(); low < high;)
        {
            const auto middle = low + (high - low) / 2;
            if (getX(static_cast<int>(middle)) < x)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    unsigned findLastPointBelow(T x) const { return std::max(countPointsBelow(x), 1u) - 1; }
};

} // namespace kavri
