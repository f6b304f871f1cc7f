#include "toolbox/OctaveSmoothing.h"

#include "toolbox/Vector.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minValues = 8;
constexpr float minFraction = 0.041f;

/** An octave around a frequency is this many times that frequency wide. */
constexpr double relativeOctaveWidth = 0.7071;

/** Triangular means as second differences of the twice accumulated values; the last value continues past the end.
    Extended precision keeps a quiet treble from drowning in the rounding of a loud bass. */
class TriangularMeans
{
public:
    TriangularMeans(std::span<const float> values, std::size_t maxReach) : sums(values.size() + maxReach + 2)
    {
        long double running = 0;
        for (std::size_t i = 0; i + 2 < sums.size(); ++i)
        {
            running += values[std::min(i, values.size() - 1)];
            sums[i + 2] = sums[i + 1] + running;
        }
    }

    float around(std::size_t centre, std::size_t reach) const
    {
        const long double sum =
            (sums[centre + reach + 2] - sums[centre + 1]) - (sums[centre + 1] - sums[centre - reach]);
        return static_cast<float>(sum / ((reach + 1) * (reach + 1)));
    }

private:
    Vector<long double> sums;
};

/** How many bins the window covers on either side. */
std::size_t reachAt(std::size_t bin, float relativeWidth)
{
    const long width = std::lround(static_cast<float>(bin) * relativeWidth);
    return (width + width % 2 - 1) / 2;
}
} // namespace

ERR_CODE octMagnSmooth(std::span<float> values, float fraction)
try
{
    if (values.size() < minValues || !(fraction >= minFraction && fraction <= 1))
        return OCTMAGNSMOOTH_INVALID_INPUT;

    const auto relativeWidth = static_cast<float>(fraction * relativeOctaveWidth);
    const TriangularMeans means(values, reachAt(values.size(), relativeWidth));

    // Rounding must not turn a power of zero into a negative one.
    const float lowest = std::ranges::min(values);
    for (std::size_t bin = std::lround(3 / relativeWidth + 1); bin < values.size(); ++bin)
        values[bin] = std::max(means.around(bin, reachAt(bin, relativeWidth)), lowest);
    return OK;
}
catch (const std::bad_alloc&)
{
    return OCTMAGNSMOOTH_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
