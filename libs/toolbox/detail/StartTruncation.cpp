/*
 * Finds where an impulse response begins and cuts everything earlier from the caller's vector,
 * reporting the count in start. One path walks back from the direct sound in the raw samples; the
 * other searches a band-limited copy but cuts the unfiltered original. Both measure their
 * thresholds against the peak of the signal they search.
 */
#include "toolbox/detail/StartTruncation.h"

#include "toolbox/Arrays.h"
#include "toolbox/SampleRates.h"
#include "toolbox/detail/Biquad.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t minSamples = 4;
constexpr float directSoundShareOfPeak = 0.07f;
constexpr float silentShareOfPeak = 0.01f;

constexpr double subwooferLowHz = 20;
constexpr double subwooferHighHz = 400;
constexpr double bandEdgeQ = 0.7;
constexpr float subwooferLeadMs = 0.07f;
} // namespace

ERR_CODE truncImpStartLevel(Vector<float>& impulse, std::size_t& start)
{
    if (impulse.size() < minSamples)
        return TRUNCIMPSTARTLEVEL_INVALID_INPUT;

    const auto directSound = firstIndexReaching(impulse, directSoundShareOfPeak);
    if (!directSound)
        return TRUNCIMPSTARTLEVEL_FAILED_TO_FIND_START_INDEX;

    const float silence = silentShareOfPeak * peakAbs(impulse);
    std::size_t rise = *directSound;
    while (rise > 0 && std::abs(impulse[rise - 1]) >= silence)
        --rise;

    // The last sample below 1% of the peak is kept as the first one. With direct sound at 100 and
    // samples 97 to 99 above silence, rise stops at 97 and start is 96. If no silent sample
    // precedes it, the cut falls on the direct sound itself.
    start = rise > 0 ? rise - 1 : *directSound;
    return impulse.assign(std::span(impulse).subspan(start)) ? OK : TRUNCIMPSTARTLEVEL_MEM_ALLOC_ERR;
}

ERR_CODE truncImpStartToLevelUsingFilteredCopy(Vector<float>& impulse, int sampleRate, std::size_t& start)
try
{
    if (impulse.size() < minSamples || !isSupportedSampleRate(sampleRate))
        return TRUNCIMPSTARTTOLEVELUSINGFILTEREDCOPY_INVALID_INPUT;

    Vector<float> inBand(std::span<const float>{impulse});
    // Zero-phase filtering adds no delay, so an index found in the copy also holds for the
    // original.
    Biquad::lowPass(subwooferHighHz, bandEdgeQ, sampleRate).applyZeroPhase(inBand);
    Biquad::highPass(subwooferLowHz, bandEdgeQ, sampleRate).applyZeroPhase(inBand);

    const auto onset = firstIndexReaching(inBand, silentShareOfPeak);
    if (!onset)
        return TRUNCIMPSTARTTOLEVELUSINGFILTEREDCOPY_FAILED_TO_FIND_START_INDEX;

    // The lead is capped at the onset because the subtraction is unsigned: onset 2 with a lead of
    // 3 gives 0 instead of wrapping round.
    start = *onset - std::min<std::size_t>(*onset, samplesIn(subwooferLeadMs, sampleRate));
    impulse = Vector<float>(std::span(impulse).subspan(start));
    return OK;
}
catch (const std::bad_alloc&)
{
    return TRUNCIMPSTARTTOLEVELUSINGFILTEREDCOPY_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
