/*
 * Corrects two things in a project: a play rate that does not fit the stored spectrum length, and
 * single-channel groups that are out of order.
 */
#include "model/files/ProjectRepairs.h"

#include "core/SampleRates.h"
#include "core/SettingKeys.h"
#include "toolbox/FftSize.h"

namespace kavri
{

std::size_t spectrumSizeAt(unsigned sampleRate)
{
    constexpr double longestTransform = 1 << 29;

    const auto resolutionHz = settings::spectrumResolutionHz.get();
    // A resolution of zero or less counts as 1 Hz, and the cap keeps the sample count within int
    // for the cast.
    const auto samples = std::min(sampleRate / (resolutionHz > 0 ? resolutionHz : 1.0), longestTransform);
    return static_cast<std::size_t>(kavritoolbox::nextFastFftSize(static_cast<int>(samples))) / 2 + 1;
}

void repairPlayRate(KavriDocument& document)
{
    const auto data = document.findChannelData(0);
    if (data == nullptr || data->avgSpectrum.size() == spectrumSizeAt(document.srPlay))
        return;

    const auto rates = getStandardSampleRates();
    // Applies spectrumSizeAt() to the standard rates in turn and takes the first whose length
    // matches; without a match the document keeps its rate.
    if (const auto rate = std::ranges::find(rates, data->avgSpectrum.size(), spectrumSizeAt); rate != rates.end())
        document.set(document.srPlay, *rate);
}

void repairGroupOrder(ChannelGroups& groups)
{
    std::vector<unsigned> channels;
    for (const auto& [id, members] : groups)
    {
        if (members.size() > 1)
            return;
        channels.insert(channels.end(), members.begin(), members.end());
    }
    if (std::ranges::is_sorted(channels))
        return;

    std::ranges::sort(channels);
    // Groups 0: {2}, 1: {0}, 2: {1} become 0: {0}, 1: {1}, 2: {2}; empty groups vanish.
    groups.clear();
    for (unsigned id = 0; id < channels.size(); ++id)
        groups[id] = {channels[id]};
}

} // namespace kavri
