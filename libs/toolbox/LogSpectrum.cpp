/*
 * Reads a linearly spaced spectrum at the logarithmically spaced frequencies that logGrid
 * supplies. Invalid input is refused before out is touched, and a failed allocation is reported as
 * an error code.
 */
#include "toolbox/LogSpectrum.h"

#include "toolbox/SampleRates.h"
#include "toolbox/detail/FrequencyGrid.h"

namespace kavritoolbox
{
ERR_CODE linSpec2LogSpec(std::span<const float> spectrum, Vector<double>& out, int pointCount, int sampleRate)
try
{
    constexpr int minValues = 64;
    if (std::ssize(spectrum) < minValues || pointCount < minValues || !isSupportedSampleRate(sampleRate))
        return LINSPEC2LOGSPEC_INVALID_INPUT;

    out = sampleSpectrum(spectrum, sampleRate, logGrid(pointCount, 1, 0.5 * sampleRate));
    return OK;
}
catch (const std::bad_alloc&)
{
    return LINSPEC2LOGSPEC_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
