/*
 * Computes each output sample as a sum of input samples weighted by a sinc table. resampl checks
 * the arguments and sizes the result, interpolate places each output on the input's time axis, and
 * sumWing adds up the input on one side of that place.
 */
#include "toolbox/Resample.h"

#include "toolbox/detail/SincTable.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minSamples = 100;
constexpr double minFactor = 0.01;

/** Sums one side of the filter: `available` samples from `nearest` on, the first of them `distance` away. */
template <int direction>
float sumWing(const SincTable& table, const float* nearest, std::ptrdiff_t available, double distance, double tableStep)
{
    const double start = distance * tableStep;
    // Keeps start + k * tableStep below length - 1 for each k, so the table is not read past its
    // end.
    const auto reach = static_cast<std::ptrdiff_t>(std::ceil((SincTable::length - 1 - start) / tableStep));

    float sum = 0;
    for (std::ptrdiff_t k = 0; k < std::min(reach, available); ++k)
        sum += table[static_cast<unsigned>(start + k * tableStep)] * nearest[direction * k];
    return sum;
}

void interpolate(const SincTable& table, std::span<const float> in, std::span<float> out, double factor)
{
    // Going down, the filter is stretched to cut off below the new Nyquist frequency.
    const double bandwidth = std::min(factor, 1.0);
    // At a factor of 0.5 the step through the table halves, so each wing takes in twice as many
    // input samples. The sum is multiplied by the bandwidth to make up for that.
    const double tableStep = bandwidth * SincTable::phaseCount;

    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double time = i / factor;
        // The minimum keeps the index inside the input should the division round up to its length.
        const auto before = std::min(static_cast<std::ptrdiff_t>(time), std::ssize(in) - 1);
        const double fraction = time - before;
        const float past = sumWing<-1>(table, in.data() + before, before + 1, fraction, tableStep);
        const float future =
            sumWing<1>(table, in.data() + before + 1, std::ssize(in) - before - 1, 1 - fraction, tableStep);
        out[i] = static_cast<float>((past + future) * bandwidth);
    }
}
} // namespace

ERR_CODE resampl(std::span<const float> in, Vector<float>& out, int outLength, double factor)
try
{
    if (in.size() < minSamples || outLength < 0 || !std::isfinite(factor) || factor < minFactor)
        return RESAMPL_INVALID_INPUT;

    // The input may be the vector behind `out`, so that is replaced only once the result is
    // complete.
    Vector<float> resampled;
    if (!resampled.assign(nullptr, outLength))
        return RESAMPL_MEM_ALLOC_ERR;

    // 100 samples at a factor of 2.205 cover 221 outputs. Taking the minimum as double avoids
    // converting a product too large for an integer.
    const auto covered = static_cast<std::size_t>(std::min<double>(std::ceil(in.size() * factor), outLength));
    interpolate(SincTable::shared(), in, std::span(resampled).first(covered), factor);
    out = std::move(resampled);
    return OK;
}
catch (const std::bad_alloc&)
{
    return RESAMPL_OPEN_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
