#pragma once

#include <cstdint>
#include <vector>

namespace chart
{

/** The state of a series and of its legend entry. The values are stored in project files. */
enum class State : std::int32_t
{
    off = 0,
    on = 1,
    lockedOn = 2, ///< Ticked and greyed: the legend entry ignores the mouse.
    noData = 3
};

/** The part of a chart's value space that is in view. */
struct SSystemRange
{
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    bool operator==(const SSystemRange&) const = default;
};

/** What a project remembers of one chart. */
struct ChartControlsConfig
{
    State AVG_BEFORE = State::noData;
    State AVG_AFTER = State::noData;
    State ALL_BEFORE = State::noData;
    State ALL_AFTER = State::noData;
    State FILTER = State::noData;
    State TARGET = State::noData;
    bool IMPULSE_VIEW = false;
    bool ZOOMED = false;

    /** The ranges that were zoomed through, followed by the one in view. */
    std::vector<SSystemRange> zoomHistory;

    bool operator==(const ChartControlsConfig&) const = default;
};

} // namespace chart
