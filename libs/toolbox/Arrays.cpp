#include "toolbox/Arrays.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kavritoolbox
{
bool shiftArray(std::span<float> values, int places)
{
    const std::ptrdiff_t distance = std::abs(std::ptrdiff_t{places});
    if (values.size() < 2 || distance >= std::ssize(values))
        return false;

    if (places > 0)
        std::fill(values.begin(), std::shift_right(values.begin(), values.end(), distance), 0.0f);
    else
        std::fill(std::shift_left(values.begin(), values.end(), distance), values.end(), 0.0f);
    return true;
}

float peakAbs(std::span<const float> values)
{
    // One running maximum per vector lane, so that the compiler need not keep the order of the comparisons.
    std::array<float, 4> peaks{};
    for (; values.size() >= peaks.size(); values = values.subspan(peaks.size()))
        for (std::size_t lane = 0; lane < peaks.size(); ++lane)
            peaks[lane] = std::max(peaks[lane], std::abs(values[lane]));

    float peak = std::ranges::max(peaks);
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

std::size_t indexOfPeakAbs(std::span<const float> values)
{
    return std::ranges::max_element(values, {}, [](float value) { return std::abs(value); }) - values.begin();
}

std::optional<std::size_t> firstIndexReaching(std::span<const float> values, float shareOfPeak)
{
    const float threshold = shareOfPeak * peakAbs(values);
    const auto found = std::ranges::find_if(values, [=](float value) { return std::abs(value) >= threshold; });
    if (found == values.end())
        return std::nullopt;
    return found - values.begin();
}
} // namespace kavritoolbox
