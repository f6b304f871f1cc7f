/*
 * Derives the long kernels from the device's short low-passes, and one more from a window formula.
 * Each is computed on the first call and kept in a static, so the returned spans stay valid and
 * later calls cost nothing.
 */
#include "filter_sets/dual_rate/Kernels.h"

#include "filter_sets/dual_rate/FftConvolve.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kavri::topology
{
namespace
{

// Going down and up applies the low-pass twice. Its square has odd length, so a true middle
// exists: 299 taps give 597 with the pulse at 298, which is the design delay.
std::vector<float> complementOf(std::span<const float> decimator)
{
    auto kernel = fftConvolve(decimator, decimator);
    for (float& tap : kernel)
        tap = -tap;
    kernel[kernel.size() / 2] += 1;
    return kernel;
}

/** Both stages of 4 as one filter at the full rate. */
std::vector<float> twoStageDecimator()
{
    // The second stage runs at a quarter of the rate, so its taps lie 4 samples apart: 297 long,
    // and 371 after the convolution.
    constexpr std::size_t stageRatio = 4;
    std::vector<float> secondStage(stageRatio * (decimationLowPass75.size() - 1) + 1);
    for (std::size_t i = 0; i < decimationLowPass75.size(); ++i)
        secondStage[stageRatio * i] = decimationLowPass75[i];
    return fftConvolve(decimationLowPass75, secondStage);
}

// The half length must be above 0. At both ends the root is 0 and the window falls to 1 /
// I0(beta), about 0.037 for beta 5.
std::vector<float> kaiserLowPass(int halfLength, double beta)
{
    std::vector<float> kernel;
    for (int n = -halfLength; n <= halfLength; ++n)
    {
        const double angle = std::numbers::pi * n / rateRatio;
        const double sinc = n == 0 ? 1 : std::sin(angle) / angle;
        const double position = static_cast<double>(n) / halfLength;
        const double window =
            std::cyl_bessel_i(0, beta * std::sqrt(1 - position * position)) / std::cyl_bessel_i(0, beta);
        kernel.push_back(static_cast<float>(sinc * window / rateRatio));
    }
    return kernel;
}

} // namespace

std::span<const float> highPass597()
{
    static const auto kernel = complementOf(decimationLowPass299);
    return kernel;
}

std::span<const float> highPass741()
{
    static const auto kernel = complementOf(twoStageDecimator());
    return kernel;
}

std::span<const float> lowPass321()
{
    static const auto kernel = kaiserLowPass(160, 5);
    return kernel;
}

} // namespace kavri::topology
