#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** The first `length` samples of the convolution of a signal (at least 50 samples) with a FIR (2 to 2^20 taps).
    What lies beyond the convolution is zero. */
ERR_CODE fftFilt(std::span<const float> signal, std::span<const float> fir, Vector<float>& out, int length);

/** Replaces the signal by as many samples of the convolution. A failure leaves it unchanged. */
ERR_CODE fftFiltInPlace(std::span<float> signal, std::span<const float> fir);

/** The transform size with which these two filter at the lowest cost; 0 for a FIR that is too long. */
std::size_t cheapestFftFiltSize(std::size_t signalLength, std::size_t tapCount);
} // namespace kavritoolbox
