/*
 * Grades a recording by its level and its clipping, stopping at the first test that fails. The NaN
 * test has to precede the others, because comparisons with NaN are false: isTooQuiet would let it
 * pass and isClipped would count it as clipped.
 */
#include "toolbox/RecordingCheck.h"

#include "toolbox/Arrays.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kavritoolbox
{
namespace
{
constexpr double minRmsDb = -35;
constexpr double minPeakDb = -30;
constexpr float clippingLevel = 0.9999f;
constexpr int maxClippedSamples = 10;
constexpr int maxClippedRun = 2;

bool isTooQuiet(std::span<const float> samples, std::size_t recordingLength)
{
    // Silence has an energy of 0, whose logarithm is minus infinity, so it counts as too quiet. So
    // does a recording of one sample, which leaves nothing to sum.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / recordingLength) < minRmsDb || 20 * std::log10(peakAbs(samples)) < minPeakDb;
}

bool isClipped(std::span<const float> samples)
{
    int total = 0, run = 0;
    for (const float sample : samples)
    {
        // One sample below the level ends a run but not the total.
        if (std::abs(sample) < clippingLevel)
            run = 0;
        else if (++total > maxClippedSamples || ++run > maxClippedRun)
            return true;
    }
    return false;
}
} // namespace

ERR_CODE checkRec(std::span<const float> recording)
{
    if (recording.empty())
        return CHECKREC_INVALID_INPUT;
    if (std::ranges::any_of(recording, [](float sample) { return std::isnan(sample); }))
        return CHECKREC_RECORDING_CONTAINS_NAN;

    const auto afterFirstSample = recording.subspan(1);
    if (isTooQuiet(afterFirstSample, recording.size()))
        return CHECKREC_REC_LEVEL_TOO_LOW;
    return isClipped(afterFirstSample) ? CHECKREC_TOO_MANY_CLIPPED_SAMPLES : OK;
}
} // namespace kavritoolbox
