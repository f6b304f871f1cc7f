/*
 * Makes an empty target, copies the crossover settings from one target to another, and decides
 * whether two targets count as the same despite small rounding differences.
 */
#include "model/Targets.h"

#include <algorithm>
#include <cmath>

using kavritoolbox::targetBreakPointS;
using kavritoolbox::targetParamS;

namespace
{

constexpr float limitToleranceHz = 0.5f;
constexpr float pointToleranceHz = 0.01f;
constexpr float pointToleranceDb = 0.001f;

bool isNear(float a, float b, float tolerance)
{
    // The bound itself still matches: limits of 100 and 100.5 Hz are near at a tolerance of 0.5.
    return std::abs(a - b) <= tolerance;
}

bool isSamePoint(const targetBreakPointS& a, const targetBreakPointS& b)
{
    return isNear(a.freq, b.freq, pointToleranceHz) && isNear(a.gain, b.gain, pointToleranceDb);
}

} // namespace

targetParamS kavri::emptyTarget()
{
    targetParamS target{};
    target.tilt_per_oct = defaultTiltDbPerOctave;
    return target;
}

void kavri::copyCrossover(const targetParamS& from, targetParamS& to)
{
    // The rest of the receiving target, such as its break points and limits, stays as it was.
    to.HPSlopeOn = from.HPSlopeOn;
    to.LPSlopeOn = from.LPSlopeOn;
    to.f_HP = from.f_HP;
    to.f_LP = from.f_LP;
    to.HPorder = from.HPorder;
    to.LPorder = from.LPorder;
}

bool isSameTarget(const targetParamS& a, const targetParamS& b)
{
    // Tilt and modes must match exactly. Break points are compared pairwise, so a different count
    // or order makes the targets differ.
    return isNear(a.lowLimitHz, b.lowLimitHz, limitToleranceHz) &&
           isNear(a.highLimitHz, b.highLimitHz, limitToleranceHz) && a.tilt_per_oct == b.tilt_per_oct &&
           a.specStartMode == b.specStartMode && a.specEndMode == b.specEndMode && a.type_LP == b.type_LP &&
           a.type_HP == b.type_HP && std::ranges::equal(a.tgtBreakPoints, b.tgtBreakPoints, isSamePoint);
}
