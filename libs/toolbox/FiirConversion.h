#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/FiirFilter.h"

namespace kavritoolbox
{
/** Turns a long FIR into its first firTapCount taps and a bank of stable sections that imitate the rest.

    @param fir            must go on for at least 80 ms after those taps
    @param sectionCount   2 to 1024; the filter has exactly so many, the unused ones all zero
    @param impulse        receives impulseLength samples of the filter's response, when that is positive
*/
ERR_CODE fir2Fiir(std::span<const float> fir, unsigned sectionCount, int firTapCount, int sampleRate,
                  FiirFilterPtr& filter, Vector<float>& impulse, int impulseLength);
} // namespace kavritoolbox
