#include "filter_sets/Resampler.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>

namespace
{

/** As a fraction of the lower rate's Nyquist frequency. */
constexpr double transitionBand = 0.005;

/** Fills as much of the output as the input lasts. The library removes its own delay. */
bool resample(std::span<const double> input, int sourceRate, std::span<double> output, int targetRate)
{
    auto quality = soxr_quality_spec(SOXR_HQ | SOXR_LINEAR_PHASE, SOXR_ROLLOFF_NONE | SOXR_DOUBLE_PRECISION);
    quality.passband_end = 1 - transitionBand;
    quality.stopband_begin = 1;
    const auto io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const auto oneThread = soxr_runtime_spec(1);

    std::size_t written = 0;
    return soxr_oneshot(sourceRate, targetRate, 1, input.data(), input.size(), nullptr, output.data(), output.size(),
                        &written, &io, &quality, &oneThread) == nullptr;
}

} // namespace

std::vector<float> resampleResponse(std::span<const float> response, int sourceRate, int targetRate)
{
    const float ratio = static_cast<float>(targetRate) / static_cast<float>(sourceRate);
    const std::vector<double> input(response.begin(), response.end());
    std::vector<double> output(std::lround(static_cast<double>(input.size()) * ratio));
    if (!resample(input, sourceRate, output, targetRate))
        return {};

    // Fewer taps per second must each weigh more to give the same gain.
    const float gain = static_cast<float>(sourceRate) / static_cast<float>(targetRate);
    std::vector<float> result(output.size());
    std::ranges::transform(output, result.begin(), [=](double sample) { return static_cast<float>(sample) * gain; });
    return result;
}
