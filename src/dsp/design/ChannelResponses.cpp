/*
 * Gathers a channel's non-empty responses under the document's lock, then copies them at a common
 * length, so that they can be averaged sample by sample.
 */
#include "ChannelResponses.h"

#include "dsp/ToolboxFailure.h"
#include "toolbox/SampleRates.h"

ChannelResponses::ChannelResponses(const kavri::KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    sampleRate = document.srPlay;

    std::vector<analysis::Signal> found;
    for (const auto& [position, measurement] : document.measurements)
    {
        if (const auto* result = measurement->findChannelMeasurement(channel); result && !result->impresp.empty())
        {
            found.emplace_back(result->impresp);
            positions.push_back(position);
        }
    }
    require(!found.empty() && kavritoolbox::isSupportedSampleRate(static_cast<int>(sampleRate)),
            ERR_CODE::IMPAVG_INVALID_INPUT);

    // Lengths of 48000 and 47000 samples both become 47000. The check above must come first, as
    // the minimum of no elements is undefined.
    const auto shortest = std::ranges::min(found, {}, &analysis::Signal::size).size();
    for (const auto impulse : found)
        impulses.emplace_back(impulse.first(shortest));
}
