/*
 * Averages the power spectra of impulses and offers the single-impulse case in dB as well.
 * imp2Spectrum wraps its impulse as a set of one, lets impsPowerSpectrum do the checks and the
 * transform, and only then converts the result.
 */
#include "toolbox/Spectrum.h"

#include "toolbox/RealFft.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minSamples = 5;
constexpr int minBins = 5;
constexpr float silenceOffset = 1e-9f;
} // namespace

ERR_CODE imp2Spectrum(std::span<const float> impulse, Vector<float>& out, int binCount, bool toDb, bool power)
{
    if (const ERR_CODE error = impsPowerSpectrum({&impulse, 1}, out, binCount, power))
        return error;

    // The offset keeps the logarithm finite: an empty bin becomes -180 dB as a magnitude and -90
    // dB as a power.
    if (toDb)
        for (float& value : out)
            value = (power ? 10.0f : 20.0f) * std::log10(value + silenceOffset);
    return OK;
}

ERR_CODE impsPowerSpectrum(ImpulseSet impulses, Vector<float>& out, int binCount, bool power)
try
{
    // A binCount of 5 gives 8 samples, whose transform has 5 bins again. A count below 1 wraps
    // around here but is refused by the next test.
    const std::size_t fftSize = 2 * static_cast<std::size_t>(binCount) - 2;
    if (binCount < minBins || !haveCommonLength(impulses, minSamples) || impulses[0].size() > fftSize)
        return IMP2SPECTRUM_INVALID_INPUT;

    Vector<float> spectrum;
    if (!spectrum.assign(nullptr, binCount))
        return IMP2SPECTRUM_MEM_ALLOC_ERR;

    RealFft fft(fftSize);
    for (const auto impulse : impulses)
        std::ranges::transform(spectrum, fft.forward(impulse), spectrum.begin(),
                               [](float sum, std::complex<float> bin) { return sum + std::norm(bin); });

    const float weight = 1.0f / static_cast<float>(impulses.size());
    // The root is taken after averaging, so with several impulses this is the root mean square of
    // the magnitudes, not their mean.
    for (float& value : spectrum)
        value = power ? value * weight : std::sqrt(value * weight);

    out = std::move(spectrum);
    return OK;
}
catch (const std::bad_alloc&)
{
    return IMP2SPECTRUM_FFT_MEM_ALLOC_ERR;
}
catch (const FftSetupError&)
{
    return IMP2SPECTRUM_FFT_SETUP_ERR;
}
} // namespace kavritoolbox
