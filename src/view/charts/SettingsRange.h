#pragma once

#include "ChartTypes.h"
#include "core/Settings.h"

namespace chart
{
/** An axis' range from two of the user's settings, or from their defaults when those make no range. */
inline juce::Range<float> readRange(const Setting<double>& min, const Setting<double>& max)
{
    const auto from = static_cast<float>(min.get());
    const auto to = static_cast<float>(max.get());
    if (isUsable(from, to))
        return {from, to};
    return {static_cast<float>(min.fallback), static_cast<float>(max.fallback)};
}
} // namespace chart
