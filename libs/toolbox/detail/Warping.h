#pragma once

#include "toolbox/Vector.h"

#include <complex>

namespace kavritoolbox
{
/** The all-pass coefficient that stretches the bass alike at every sample rate: 0.9 at 44.1 kHz. */
double warpingFactor(int sampleRate);

/** The first `length` samples of the response with each delay replaced by (lambda + z^-1) / (1 + lambda z^-1).
    Its low, long-ringing poles then lie well apart and decay quickly. @throws std::bad_alloc */
Vector<double> warpImpulseResponse(std::span<const float> response, double lambda, std::size_t length);

/** Where a pole of the warped response lies in the original one. */
std::complex<double> unwarpPole(std::complex<double> pole, double lambda);
} // namespace kavritoolbox
