#pragma once

#include "toolbox/FftPlan.h"
#include "toolbox/Vector.h"

#include <vector>

namespace kavritoolbox
{
/** The squared magnitude of a signal's z-transform on circles around the origin, at equal steps from angle 0 to pi.

    The values are those of a zero-padded FFT of 2 binCount - 2 points. That size follows from the signal's length
    and mostly has a large prime factor, which is several times slower than the chirp-z transform used here: a
    convolution with a chirp, by overlap-save on a fast size. The constructor throws std::bad_alloc and FftSetupError.
*/
class CircleSpectrum
{
public:
    CircleSpectrum(std::span<const float> signal, std::size_t binCount);

    void evaluate(double radius, std::span<double> power);

private:
    using Buffer = Vector<std::complex<double>>;

    std::size_t binsPerBlock() const { return input.size() - chirpedSignal.size() + 1; }

    Buffer chirpedSignal;
    Buffer input, inputSpectrum, product, output;
    FftPlan forward, inverse;
    std::vector<Buffer> chirpSpectra;
};
} // namespace kavritoolbox
