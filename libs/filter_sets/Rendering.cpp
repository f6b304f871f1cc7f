/*
 * Computes impulse responses from taps and parallel sections. A caller first asks findSourceRate
 * for a rate that has blocks, looking at all filters and at the rate alone, and then has
 * renderFilterBlocks run the blocks of that rate and one phase. Filters without such a block, or
 * whose block cannot be run, are passed over, so the callback may come less often than there are
 * filters.
 */
#include "filter_sets/Rendering.h"

#include "toolbox/FiirFilter.h"

namespace
{

/** Empty when the block cannot be run. */
std::vector<float> impulseResponse(const kavri::FIIRBlock& block, std::size_t length)
{
    if (block.taps.empty())
        return {};

    std::vector<float> response(length);
    // The sections begin to sound where the taps end, so taps that fill the whole length leave
    // nothing for them to add.
    if (block.sections.empty() || block.taps.size() >= length)
    {
        std::copy_n(block.taps.begin(), std::min(block.taps.size(), length), response.begin());
        return response;
    }

    const auto filter = kavritoolbox::fiirCreate();
    const auto addSection = [&](const kavri::SecondOrderSection& section)
    { return fiirAddSection(filter.get(), section.a1, section.a2, section.b0, section.b1); };
    // The filter is cooked only after the FIR and each section have been accepted; the first
    // refusal ends the attempt.
    if (!fiirSetFir(filter.get(), block.taps) || !std::ranges::all_of(block.sections, addSection) ||
        !fiirCook(filter.get()))
        return {};

    // A single 1 followed by zeros goes in, and the processing replaces it by the response.
    response.front() = 1;
    fiirProcess(filter.get(), response);
    return response;
}

} // namespace

std::optional<int> findSourceRate(std::span<const std::unique_ptr<FilterImpl>> filters, int sampleRate)
{
    bool found = false;
    int lowest = 0;
    for (const auto& filter : filters)
        for (const auto& entry : filter->getBlocks())
            if (const int rate = entry.first.sampleRate; rate >= sampleRate && (!found || rate < lowest))
            {
                lowest = rate;
                found = true;
            }
    return found ? std::optional(lowest) : std::nullopt;
}

void renderFilterBlocks(std::span<const std::unique_ptr<FilterImpl>> filters, FilterImpl::BlockKey key,
                        const ResponseFunction& onResponse)
{
    if (!isRenderableRate(key.sampleRate))
        return;

    for (const auto& filter : filters)
        if (const auto found = filter->getBlocks().find(key); found != filter->getBlocks().end())
            if (auto response = impulseResponse(found->second, key.sampleRate); !response.empty())
                onResponse(filter->getChannel(), std::move(response));
}
