#pragma once

#include "model/ChartControlsConfig.h"
#include "model/curves/IDataProvider.h"

#include <cmath>
#include <memory>

namespace chart
{
/** A curve to draw, or null. It is shared because the data hub may replace its own while a chart still shows it. */
using Curve = std::shared_ptr<const kavri::IDataProvider<float>>;

enum class Kind
{
    plain = 1223,
    frequency = 3221,
    impulse = 5222
};

enum class Action
{
    zoomIn = 2213,
    zoomOut = 3443,
    none = 4444
};

/** The roles of the series that have an entry in the legend of a channel's charts. */
enum class BaseSeries
{
    averageBefore,
    averageAfter,
    allBefore,
    allAfter,
    filter,
    target,
    none
};

/** A position's response as it was measured, or as it is predicted with the filter in place. */
enum class Response
{
    before = 1,
    after = 2
};

/** Whether an axis can run from one to the other: both are finite, and they rise. */
inline bool isUsable(float min, float max)
{
    return min < max && std::isfinite(max - min);
}

inline bool isUsable(const SSystemRange& range)
{
    return isUsable(range.minX, range.maxX) && isUsable(range.minY, range.maxY);
}
} // namespace chart
