#include "filter_sets/dual_rate/Split.h"

#include "filter_sets/dual_rate/FftConvolve.h"
#include "filter_sets/dual_rate/Kernels.h"
#include "filter_sets/topology/Failures.h"

#include <stdexcept>

namespace kavri::topology
{
namespace
{

void checkInput(std::span<const float> fir, int lowRateTaps, int highRateTaps)
{
    if (fir.empty())
        throw std::invalid_argument("No filter for a channel at this sample rate");
    if (!allFinite(fir))
        throw std::invalid_argument(notFinite().getErrorMessage().toStdString());
    if (std::min(lowRateTaps, highRateTaps) < 1 || std::max(lowRateTaps, highRateTaps) > maxDualRateTaps)
        throw std::invalid_argument(unsupportedSize().getErrorMessage().toStdString());
}

/** Where a window of this length holds the most of the signal, within the delay that the device can give it. */
int findWindowStart(std::span<const float> signal, int length)
{
    std::vector<float> magnitudes(signal.size());
    std::ranges::transform(signal, magnitudes.begin(), [](float sample) { return std::abs(sample); });
    const auto envelope = fftConvolve(magnitudes, std::vector<float>(length, 1));

    // Of equal maxima the first wins, so the rounding noise of the transform must not tell them apart.
    constexpr float roundingNoise = 1e-6f;
    const float top = std::ranges::max(envelope) * (1 - roundingNoise);
    const auto end = std::ranges::find_if(envelope, [=](float sum) { return sum >= top; }) - envelope.begin();
    return static_cast<int>(std::clamp<std::ptrdiff_t>(end - length, 0, 3 * length / 4));
}

/** `count` samples from `start` in steps of `stride`, with zeros past the signal's end. */
std::vector<float> pick(std::span<const float> signal, std::size_t start, std::size_t stride, std::size_t count)
{
    std::vector<float> picked(count);
    for (std::size_t i = 0; i < count && start + i * stride < signal.size(); ++i)
        picked[i] = signal[start + i * stride];
    return picked;
}

std::vector<float> lowRateFir(std::span<const float> fir, int taps)
{
    const std::size_t kernelDelay = lowPass321().size() / 2;
    auto lowRate = pick(fftConvolve(fir, lowPass321()), kernelDelay, rateRatio, taps);
    for (float& tap : lowRate)
        tap *= rateRatio;
    return lowRate;
}

} // namespace

DualRateSplit splitDualRateFIR(std::span<const float> fir, int lowRateTaps, int highRateTaps, int cascade)
{
    checkInput(fir, lowRateTaps, highRateTaps);

    DualRateSplit split;
    split.highPassed = fftConvolve(fir, hasTwoStages(cascade) ? highPass741() : highPass597());
    split.windowStart = findWindowStart(split.highPassed, highRateTaps);
    split.highRate = pick(split.highPassed, split.windowStart, 1, highRateTaps);
    split.lowRate = lowRateFir(fir, lowRateTaps);
    return split;
}

} // namespace kavri::topology
