/*
 * Runs both transforms on the two buffers that the object owns, making each plan on first use and
 * keeping it.
 */
#include "toolbox/RealFft.h"

namespace kavritoolbox
{
RealFft::Bins RealFft::forward(std::span<const float> signal)
{
    if (!forwardPlan)
        forwardPlan = FftPlan::forward(samples, bins);

    const std::size_t count = std::min(signal.size(), size());
    // A signal that already lies in the buffer stays there, and only the rest is zeroed.
    if (signal.data() != samples.data())
        std::copy_n(signal.begin(), count, samples.begin());
    std::fill(samples.begin() + count, samples.end(), 0.0f);

    forwardPlan->execute();
    return bins;
}

std::span<float> RealFft::inverse()
{
    if (!inversePlan)
        inversePlan = FftPlan::inverse(bins, samples);

    inversePlan->execute();
    // Takes out the factor size() that an unscaled round trip adds.
    const float scale = 1.0f / static_cast<float>(size());
    for (float& sample : samples)
        sample *= scale;
    return samples;
}
} // namespace kavritoolbox
