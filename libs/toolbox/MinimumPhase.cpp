/*
 * Builds minimum-phase impulse responses through the real cepstrum. The two entry points differ in
 * how they fill the spectrum, by copying a given magnitude or by transforming an impulse, and in
 * how they choose the transform size. deliverMinimumPhase does the rest, turns exceptions into
 * error codes, and replaces out after everything has succeeded.
 */
#include "toolbox/MinimumPhase.h"

#include "toolbox/FftSize.h"
#include "toolbox/RealFft.h"

#include <climits>
#include <limits>

namespace kavritoolbox
{
namespace
{
constexpr int minValues = 32;

/** The cepstrum is endless, so the transform has to be much longer than the impulse to keep aliasing down. */
constexpr int cepstrumOversampling = 16;

/** Folding the real cepstrum onto its causal half reflects every zero into the unit circle. */
std::span<const float> toMinimumPhase(RealFft& fft)
{
    // Takes the magnitude, so any phase is dropped here. The lower bound keeps the logarithm of a
    // zero bin finite, at about -87.
    for (auto& bin : fft.spectrum())
        bin = std::log(std::max(std::abs(bin), std::numeric_limits<float>::min()));

    const auto cepstrum = fft.inverse();
    const std::size_t middle = cepstrum.size() / 2;
    // Doubling makes up for the mirrored half that is left out below. In a transform of even size,
    // 0 and the middle are their own mirror images and so keep their weight.
    for (std::size_t i = 1; i < middle; ++i)
        cepstrum[i] *= 2;

    for (auto& bin : fft.forward(cepstrum.first(middle + 1)))
        bin = std::exp(bin);
    return fft.inverse();
}

template <typename FillSpectrum>
ERR_CODE deliverMinimumPhase(std::size_t fftSize, FillSpectrum fillSpectrum, Vector<float>& out, std::size_t length)
try
{
    Vector<float> response;
    if (!response.assign(nullptr, length))
        return MAGN2MINPHASE_MEM_ALLOC_ERR;

    RealFft fft(fftSize);
    fillSpectrum(fft);
    // Copies the result while fft still exists. A length beyond the transform is filled just as
    // far as the transform reaches.
    std::copy_n(toMinimumPhase(fft).begin(), std::min(length, fftSize), response.begin());
    out = std::move(response);
    return OK;
}
catch (const std::bad_alloc&)
{
    return MAGN2MINPHASE_FFT_MEM_ALLOC_ERR;
}
catch (const FftSetupError&)
{
    return MAGN2MINPHASE_FFT_SETUP_ERR;
}
} // namespace

ERR_CODE magn2MinPhase(std::span<const float> magnitude, Vector<float>& out, int length)
{
    // Inverts bins = size / 2 + 1, so 33 bins call for a transform of 64 and fill its spectrum
    // exactly.
    const std::ptrdiff_t fftSize = 2 * std::ssize(magnitude) - 2;
    if (magnitude.size() < minValues || length < minValues || length > fftSize)
        return MAGN2MINPHASE_INVALID_INPUT;

    const auto copyMagnitude = [=](RealFft& fft) { std::ranges::copy(magnitude, fft.spectrum().begin()); };
    return deliverMinimumPhase(fftSize, copyMagnitude, out, length);
}

ERR_CODE imp2MinPhase(std::span<const float> impulse, Vector<float>& out, int length)
{
    // The upper bound keeps the product below within an int. An impulse of 1000 samples asks for a
    // transform of at least 16000.
    if (impulse.size() < minValues || impulse.size() > INT_MAX / cepstrumOversampling || length < minValues)
        return MAGN2MINPHASE_INVALID_INPUT;

    const int fftSize = nextFastFftSize(cepstrumOversampling * static_cast<int>(impulse.size()));
    const auto transformImpulse = [=](RealFft& fft) { fft.forward(impulse); };
    return deliverMinimumPhase(fftSize, transformImpulse, out, length);
}
} // namespace kavritoolbox
