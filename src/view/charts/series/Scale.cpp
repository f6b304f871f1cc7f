/*
 * Chooses the points of a curve to draw by stepping x across the view and asking the curve for the
 * index at each step. Comparing with the last entry is enough to drop repeats, because x rises
 * from step to step.
 */
#include "Scale.h"

namespace
{
void collect(std::vector<unsigned>& indices, unsigned index)
{
    if (indices.empty() || indices.back() != index)
        indices.push_back(index);
}
} // namespace

std::vector<unsigned> LinearScale::sampleIndices(unsigned count, const kavri::IDataProvider<float>& curve, float from,
                                                 float to) const
{
    std::vector<unsigned> indices;
    float x = from;
    for (unsigned i = 0; i < count; ++i)
    {
        collect(indices, curve.findIndex(x));
        // From 0 to 8 with a count of 4, this looks at 0, 2, 4 and 6.
        x += (to - from) / static_cast<float>(count);
    }
    return indices;
}

std::vector<unsigned> LogarithmicScale::sampleIndices(unsigned count, const kavri::IDataProvider<float>& curve,
                                                      float from, float to) const
{
    // Put as a negation so that NaN bounds are turned away too.
    if (count == 0 || !(from > 0 && to > 0))
        return {};

    const float low = std::log10(from);
    const float high = std::log10(to);

    std::vector<unsigned> indices;
    indices.reserve(count);
    // From 10 to 1000 with a count of 3, the loop looks at 10 and 100, and 1000 follows below. A
    // count of 1 skips the loop and its division by zero.
    for (unsigned i = 0; i + 1 < count; ++i)
    {
        const float exponent = static_cast<float>(i) * (high - low) / static_cast<float>(count - 1) + low;

        // In a very narrow range the rounding of the exponent could carry a sample beyond the last one.
        collect(indices, curve.findIndex(std::min(static_cast<float>(std::pow(10.0, exponent)), to)));
    }
    collect(indices, curve.findIndex(to));
    return indices;
}
