/*
 * Validates breakpoint curves and flattens a target into a plain float array. The two functions
 * are independent: packTargetParams does not check the curve that it packs.
 */
#include "toolbox/TargetParams.h"

#include <algorithm>
#include <array>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minPointCount = 8;
constexpr float maxFirstHz = 5000;
constexpr float minLastHz = 10000;
constexpr float maxLastHz = 192000;
constexpr float minGainDb = -200;
constexpr float maxGainDb = 100;
constexpr float minPeakGainDb = -100;

// Both ends are included, and a NaN is outside any range.
bool isWithin(float value, float low, float high)
{
    return value >= low && value <= high;
}
} // namespace

bool checkBreakpoints(std::span<const targetBreakPointS> points)
{
    const auto failsToRise = [](const auto& a, const auto& b) { return !(a.freq < b.freq); };
    const auto hasValidGain = [](const auto& point) { return isWithin(point.gain, minGainDb, maxGainDb); };

    // The size test has to come first, since front(), back() and max need at least one point. A
    // NaN frequency counts as failing to rise.
    return points.size() >= minPointCount && std::ranges::adjacent_find(points, failsToRise) == points.end() &&
           isWithin(points.front().freq, 0, maxFirstHz) && isWithin(points.back().freq, minLastHz, maxLastHz) &&
           std::ranges::all_of(points, hasValidGain) &&
           std::ranges::max(points, {}, &targetBreakPointS::gain).gain >= minPeakGainDb;
}

void packTargetParams(Vector<float>& out, const targetParamS& params)
{
    // The order is the layout that readers of the array rely on. Integers and flags are stored as
    // floats to fit in it.
    const std::array head{params.f_LP,
                          params.f_HP,
                          params.lowLimitHz,
                          params.highLimitHz,
                          static_cast<float>(params.LPorder),
                          static_cast<float>(params.HPorder),
                          params.LPSlopeOn ? 1.0f : 0.0f,
                          params.HPSlopeOn ? 1.0f : 0.0f};
    // Ten breakpoints make 8 + 2 * 10 = 28 values.
    const std::size_t count = head.size() + 2 * params.curveBreakPoints.size();

    if (out.empty())
        out.assign(nullptr, count);
    // Tested after the allocation too, so the unchecked writes below run only when there is room
    // for exactly count values.
    if (out.size() != count)
        return;

    float* next = std::ranges::copy(head, out.begin()).out;
    for (const auto& point : params.curveBreakPoints)
    {
        *next++ = point.freq;
        *next++ = point.gain;
    }
}
} // namespace kavritoolbox
