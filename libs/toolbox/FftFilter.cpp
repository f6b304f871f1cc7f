#include "toolbox/FftFilter.h"

#include "toolbox/RealFft.h"

#include <array>
#include <functional>

namespace kavritoolbox
{
namespace
{
/** Operations in one transform of 2, 4, 8, ... points. */
constexpr std::array<std::uint64_t, 20> transformCosts{18,      59,      138,     303,      660,      1441,    3150,
                                                       6875,    14952,   32373,   69762,    149647,   319644,  680105,
                                                       1441974, 3047619, 6422736, 13500637, 28311786, 59244791};

constexpr std::size_t minSignalSamples = 50;
constexpr std::size_t minTaps = 2;
constexpr std::size_t maxTaps = std::size_t{1} << transformCosts.size();

void overlapAdd(std::span<const float> signal, std::span<const float> fir, std::span<float> sum)
{
    RealFft fft(cheapestFftFiltSize(signal.size(), fir.size()));
    const Vector<std::complex<float>> response(fft.forward(fir));
    const std::size_t blockLength = fft.size() - fir.size() + 1;

    for (std::size_t offset = 0; offset < std::min(signal.size(), sum.size()); offset += blockLength)
    {
        const auto block = signal.subspan(offset, std::min(blockLength, signal.size() - offset));
        const auto spectrum = fft.forward(block);
        std::ranges::transform(spectrum, response, spectrum.begin(), std::multiplies());

        const auto filtered = fft.inverse().first(block.size() + fir.size() - 1);
        std::ranges::transform(sum.subspan(offset), filtered, sum.begin() + offset, std::plus());
    }
}
} // namespace

std::size_t cheapestFftFiltSize(std::size_t signalLength, std::size_t tapCount)
{
    std::size_t cheapest = 0;
    std::uint64_t lowestCost = UINT64_MAX;
    for (std::size_t i = 0; i < transformCosts.size(); ++i)
    {
        const std::size_t size = std::size_t{2} << i;
        if (size < tapCount)
            continue;

        const std::size_t blockLength = size - tapCount + 1;
        const std::uint64_t cost = transformCosts[i] * ((signalLength + blockLength - 1) / blockLength);
        if (cost < lowestCost)
        {
            lowestCost = cost;
            cheapest = size;
        }
    }
    return cheapest;
}

ERR_CODE fftFilt(std::span<const float> signal, std::span<const float> fir, Vector<float>& out, int length)
try
{
    if (signal.size() < minSignalSamples || fir.size() < minTaps || fir.size() > maxTaps || length <= 0)
        return FFTFILT_INVALID_INPUT;

    Vector<float> filtered(length);
    overlapAdd(signal, fir, filtered);
    out = std::move(filtered);
    return OK;
}
catch (const std::bad_alloc&)
{
    return FFTFILT_MEM_ALLOC_ERR;
}
catch (const FftSetupError&)
{
    return FFTFILT_FFT_SETUP_ERR;
}

ERR_CODE fftFiltInPlace(std::span<float> signal, std::span<const float> fir)
{
    Vector<float> filtered;
    if (const ERR_CODE error = fftFilt(signal, fir, filtered, static_cast<int>(signal.size())))
        return error;

    std::ranges::copy(filtered, signal.begin());
    return OK;
}
} // namespace kavritoolbox
