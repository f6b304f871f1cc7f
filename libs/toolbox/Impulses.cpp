/*
 * Averages a channel's impulse responses over positions and lines up the channels in time.
 * Averaging works on a private sum and hands it over at the end, while the alignment changes the
 * caller's samples in place, after the channel sets have been compared.
 */
#include "toolbox/Impulses.h"

#include "toolbox/Arrays.h"

#include <climits>
#include <functional>
#include <ranges>

namespace kavritoolbox
{
bool haveCommonLength(ImpulseSet impulses, std::size_t minLength)
{
    // The test for an empty set comes first because the others read impulses[0].
    return !impulses.empty() && impulses[0].size() >= minLength &&
           std::ranges::all_of(impulses, [&](auto impulse) { return impulse.size() == impulses[0].size(); });
}

ERR_CODE impAvg(ImpulseSet impulses, Vector<float>& out)
{
    constexpr std::size_t minSamples = 10;
    if (!haveCommonLength(impulses, minSamples))
        return IMPAVG_INVALID_INPUT;

    Vector<float> sum;
    if (!sum.assign(impulses[0]))
        return IMPAVG_MEM_ALLOC_ERR;

    for (const auto impulse : impulses.subspan(1))
        std::ranges::transform(sum, impulse, sum.begin(), std::plus());

    const float weight = 1.0f / static_cast<float>(impulses.size());
    for (float& sample : sum)
        sample *= weight;

    out = std::move(sum);
    return OK;
}

ERR_CODE applyDelayCalToQvImps(const std::map<unsigned, std::span<float>>& impulses,
                               const std::map<unsigned, unsigned>& delays)
{
    // Both maps are sorted by key, so this compares the channel sets, and delays.at below cannot
    // throw.
    if (!std::ranges::equal(std::views::keys(impulses), std::views::keys(delays)))
        return APPLYDELAYCALTOQVIMPS_INVALID_INPUT;

    const unsigned latest = delays.empty() ? 0 : std::ranges::max(std::views::values(delays));
    for (const auto& [channel, impulse] : impulses)
    {
        // Delays of 10 and 25 give shifts of 15 and 0. The limit keeps the conversion to int from
        // turning negative.
        const auto shift = static_cast<int>(std::min<unsigned>(latest - delays.at(channel), INT_MAX));
        if (shift > 0 && !shiftArray(impulse, shift))
            std::ranges::fill(impulse, 0.0f);
    }
    return OK;
}
} // namespace kavritoolbox
