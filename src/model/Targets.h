#pragma once

#include "toolbox/TargetParams.h"

namespace kavri
{

inline constexpr float defaultTiltDbPerOctave = -0.5f;

/** The target of a channel that has none yet: no points, the default tilt, all else zero. */
kavritoolbox::targetParamS emptyTarget();

/** Copies the switches, corner frequencies and orders of the high-pass and the low-pass. */
void copyCrossover(const kavritoolbox::targetParamS& from, kavritoolbox::targetParamS& to);

} // namespace kavri

/** Whether filters designed for one target still serve the other. Allows for the rounding of a trip through a chart's
    pixels, and ignores the crossover and `curveBreakPoints`.
*/
bool isSameTarget(const kavritoolbox::targetParamS& a, const kavritoolbox::targetParamS& b);
