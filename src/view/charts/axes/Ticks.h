#pragma once

#include "BaseCoordinateSystem.h"

#include <vector>

namespace chart
{
struct Ticks
{
    /** Rising. Some may lie outside the range. */
    std::vector<float> values;

    /** False for ticks at 1 to 9 times the powers of ten. */
    bool evenlySpaced = true;
};

/** The ticks of an axis; none for a range or a step that is of no use.

    A linear axis has them at multiples of the step, symmetric about 0 when the range starts below it. A logarithmic
    axis ignores the step, and is divided into fifths when it is too short for three of its usual ticks.
*/
Ticks computeTicks(AxisType type, float min, float max, float step);

/** Whether a tick of a logarithmic axis is one of 10, 20, 30, 50, 70, 100, 200 and so on, up to 7e9. */
bool isLabelledTick(float value);

/** The same in every decade, below 10 too: 0.01, 0.02, 0.03, 0.05, 0.07, 0.1 and so on. */
bool isRoundTick(float value);
} // namespace chart
