/*
 * Convolves by multiplying spectra. Both inputs are padded with zeros to a common power of two no
 * shorter than the full result, so the circular convolution of the FFT does not wrap around: 1000
 * and 299 samples give 1298, computed at size 2048.
 */
#include "filter_sets/dual_rate/FftConvolve.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>

namespace kavri::topology
{
namespace
{

/** Eigen's real transform needs a multiple of four. */
constexpr std::size_t minFftSize = 4;

std::vector<std::complex<float>> halfSpectrum(Eigen::FFT<float>& fft, std::span<const float> signal, std::size_t size)
{
    std::vector<float> padded(size);
    std::ranges::copy(signal, padded.begin());

    std::vector<std::complex<float>> bins(size / 2 + 1);
    fft.fwd(bins.data(), padded.data(), std::ssize(padded));
    return bins;
}

} // namespace

std::vector<float> fftConvolve(std::span<const float> a, std::span<const float> b)
{
    if (a.empty() || b.empty())
        return {};

    const std::size_t length = a.size() + b.size() - 1;
    const std::size_t size = std::max(std::bit_ceil(length), minFftSize);

    Eigen::FFT<float> fft;
    // Without this flag Eigen would also write the mirrored upper bins, past the end of the size /
    // 2 + 1 buffer.
    fft.SetFlag(Eigen::FFT<float>::HalfSpectrum);
    auto product = halfSpectrum(fft, a, size);
    std::ranges::transform(product, halfSpectrum(fft, b, size), product.begin(), std::multiplies{});

    std::vector<float> result(size);
    fft.inv(result.data(), product.data(), std::ssize(result));
    // Cuts off the padding, which holds nothing but rounding noise.
    result.resize(length);
    return result;
}

} // namespace kavri::topology
