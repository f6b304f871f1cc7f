/*
 * Locates repeated stimuli by cutting a filtered copy of the recording into evenly spaced segments
 * and correlating each with the stimulus. fitsInto first makes sure that each segment lies within
 * the recording, which the later subspan calls depend on. findOnset then picks the start from each
 * correlation, and the result is shifted by the segment's offset and the margin.
 */
#include "toolbox/StartDetection.h"

#include "toolbox/Arrays.h"
#include "toolbox/CrossCorrelation.h"
#include "toolbox/SampleRates.h"
#include "toolbox/detail/Biquad.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr double rumbleCornerHz = 35;
constexpr double rumbleQ = 0.7;
constexpr float onsetShareOfPeak = 0.6f;

std::uint64_t strideOf(const SegmentLayout& layout)
{
    // Widened before multiplying, as the product of two 32-bit values can need 64 bits.
    return std::uint64_t{layout.period} * layout.periodMultiplier;
}

bool fitsInto(const SegmentLayout& layout, std::size_t recordingLength)
{
    if (layout.period < static_cast<unsigned>(layout.correlationLength))
        return false;

    const std::uint64_t stride = strideOf(layout);
    // The division comes first so that the product after it cannot overflow. With 10000 samples
    // and 3 segments 3000 apart, 3000 <= 3333 passes and a segment may have up to 10000 - 6000 =
    // 4000 samples.
    return layout.segmentCount == 0 || (stride <= recordingLength / layout.segmentCount &&
                                        layout.segmentLength + stride * (layout.segmentCount - 1) <= recordingLength);
}

/** The rising edge of the correlation peak, or -1 when the peak is at the very start. */
int findOnset(std::span<const float> correlation)
{
    const std::size_t highest = std::ranges::max_element(correlation) - correlation.begin();
    // Takes the earlier of the largest magnitude and the largest signed value.
    const std::size_t peak = std::min(indexOfPeakAbs(correlation), highest);
    if (peak == 0)
        return -1;

    const float threshold = onsetShareOfPeak * std::abs(correlation[peak]);
    // For 0, 0.2, 0.7, 1 the peak is at 3 and the threshold is 0.6, so the onset is 2. If nothing
    // before the peak reaches the threshold, the search ends at the peak itself.
    const auto onset = std::ranges::find_if(correlation.first(peak), [=](float c) { return std::abs(c) >= threshold; });
    return static_cast<int>(onset - correlation.begin());
}
} // namespace

ERR_CODE detectDataStartIndicesInRec(std::span<const float> recording, std::span<const float> stimulus,
                                     const SegmentLayout& layout, int sampleRate, std::map<unsigned, int>& starts)
try
{
    if (recording.empty() || !isSupportedSampleRate(sampleRate) || !fitsInto(layout, recording.size()))
        return DETECTDATASTARTINDICESINREC_INVALID_INPUT;

    Vector<float> filtered(recording);
    // Zero phase matters here: a filter with delay would shift the starts that are found.
    Biquad::highPass(rumbleCornerHz, rumbleQ, sampleRate).applyZeroPhase(filtered);

    starts.clear();
    for (unsigned segment = 0; segment < layout.segmentCount; ++segment)
    {
        const std::size_t offset = strideOf(layout) * segment;
        const auto searched = std::span(filtered).subspan(offset, layout.segmentLength);
        Vector<float> correlation;
        if (xcorr(stimulus, searched, correlation, layout.correlationLength) != OK)
            return DETECTDATASTARTINDICESINREC_XCORR_FAILED;

        // With an offset of 48000 and a margin of 100, an onset of 130 gives 48030, while one of
        // 20 gives 48000, because a start may not precede its segment.
        starts[segment] = static_cast<int>(offset) + std::max(0, findOnset(correlation) - layout.margin);
    }
    return OK;
}
catch (const std::bad_alloc&)
{
    return DETECTDATASTARTINDICESINREC_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
