#include "toolbox/CrossCorrelation.h"

#include "toolbox/FftSize.h"
#include "toolbox/RealFft.h"

#include <climits>

namespace kavritoolbox
{
ERR_CODE xcorr(std::span<const float> x, std::span<const float> y, Vector<float>& out, int lagCount)
try
{
    constexpr std::size_t minSamples = 100;
    const int fftSize = nextFastFftSize(static_cast<int>(std::min<std::size_t>(x.size() + y.size(), INT_MAX)));
    if (x.size() < minSamples || y.size() < minSamples || lagCount <= 0 || lagCount > fftSize)
        return XCORR_INVALID_INPUT;

    RealFft fft(fftSize);
    const Vector<std::complex<float>> xSpectrum(fft.forward(x));
    const auto product = fft.forward(y);
    for (std::size_t bin = 0; bin < product.size(); ++bin)
        product[bin] *= std::conj(xSpectrum[bin]);

    out = Vector<float>(fft.inverse().first(lagCount));
    return OK;
}
catch (const std::bad_alloc&)
{
    return XCORR_FFT_MEM_ALLOC_ERR;
}
catch (const FftSetupError&)
{
    return XCORR_FFT_SETUP_ERR;
}
} // namespace kavritoolbox
