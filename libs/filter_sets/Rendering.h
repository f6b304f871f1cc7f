#pragma once

#include "filter_sets/FilterImpl.h"

#include <functional>
#include <memory>
#include <optional>

/** Rates in Hz size the buffers of a rendering, and they come from outside. Others than these are not served. */
constexpr bool isRenderableRate(int sampleRate)
{
    return sampleRate >= 1000 && sampleRate <= 768000;
}

/** The lowest rate from `sampleRate` upwards at which any of the filters has a block. */
std::optional<int> findSourceRate(std::span<const std::unique_ptr<FilterImpl>> filters, int sampleRate);

using ResponseFunction = std::function<void(int channel, std::vector<float> response)>;

/** Hands over one second of the impulse response of each filter's block of this rate and phase, in the filters' order.
    A block without taps has no response.
*/
void renderFilterBlocks(std::span<const std::unique_ptr<FilterImpl>> filters, FilterImpl::BlockKey key,
                        const ResponseFunction& onResponse);
