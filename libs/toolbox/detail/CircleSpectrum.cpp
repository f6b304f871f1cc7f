/*
 * Evaluates a real signal's power spectrum on a circle of any radius, as a convolution with a
 * chirp. The constructor does the work that does not depend on the radius: it chirps the signal
 * and transforms one stretch of chirp for each block of bins. Each evaluation then weights the
 * signal, transforms it once, and needs one product and one inverse transform per block. The plans
 * are bound to the member buffers, so one object serves one evaluation at a time.
 */
#include "toolbox/detail/CircleSpectrum.h"

#include "toolbox/detail/FlushDenormals.h"

#include <bit>
#include <numbers>

namespace kavritoolbox
{
namespace
{
/** exp(i pi n^2 / pointCount). Reducing the square as an integer keeps the phase exact for large n. */
std::complex<double> chirp(std::int64_t n, std::int64_t pointCount)
{
    return std::polar(1.0, std::numbers::pi * (n * n % (2 * pointCount)) / pointCount);
}

/** Without the special cases for infinities, which keep std::complex from being vectorised. */
std::complex<double> multiply(std::complex<double> a, std::complex<double> b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
} // namespace

// A signal of 1024 samples gives buffers of 2048 and blocks of 1025 bins, so 8193 bins take 8
// blocks. The buffers must be declared before the plans, which are made from them.
CircleSpectrum::CircleSpectrum(std::span<const float> signal, std::size_t binCount)
    : chirpedSignal(signal.size()),
      input(std::bit_ceil(signal.size() * 3 / 2)),
      inputSpectrum(input.size()),
      product(input.size()),
      output(input.size()),
      forward(FftPlan::forward(input, inputSpectrum)),
      inverse(FftPlan::inverse(product, output))
{
    const std::int64_t pointCount = 2 * binCount - 2;
    for (std::size_t n = 0; n < signal.size(); ++n)
        chirpedSignal[n] = std::conj(chirp(n, pointCount)) * (static_cast<double>(signal[n]) / input.size());

    for (std::size_t firstBin = 0; firstBin < binCount; firstBin += binsPerBlock())
    {
        // Lags start below the block's first bin because each bin needs the chirp at the lags bin
        // - n for every sample n.
        const std::int64_t firstLag = static_cast<std::int64_t>(firstBin) - (std::ssize(signal) - 1);
        for (std::int64_t i = 0; i < std::ssize(input); ++i)
            input[i] = chirp(firstLag + i, pointCount);

        forward.execute();
        chirpSpectra.emplace_back(std::span<const std::complex<double>>(inputSpectrum));
    }
    // Evaluations overwrite only the first signal.size() elements, so the padding has to be zero
    // from here on.
    std::ranges::fill(input, 0.0);
}

void CircleSpectrum::evaluate(double radius, std::span<double> power)
{
    const FlushDenormals flushDenormals;
    // On radius r the z-transform weights sample n by r to the power -n.
    const double decay = 1 / radius;
    double weight = 1;
    for (std::size_t n = 0; n < chirpedSignal.size(); ++n, weight *= decay)
        input[n] = chirpedSignal[n] * weight;
    forward.execute();

    for (const Buffer& chirpSpectrum : chirpSpectra)
    {
        std::ranges::transform(inputSpectrum, chirpSpectrum, product.begin(),
                               [](auto a, auto b) { return multiply(a, b); });
        inverse.execute();

        // The closing chirp of the transform only turns the phase, so it is left out.
        const auto bins = std::span(output).last(binsPerBlock()).first(std::min(binsPerBlock(), power.size()));
        std::ranges::transform(bins, power.begin(), [](auto bin) { return std::norm(bin); });
        power = power.subspan(bins.size());
    }
}
} // namespace kavritoolbox
