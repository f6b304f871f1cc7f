/*
 * Stores samples before publishing the new count, so that readers see only finished ones; excess
 * is dropped.
 */
#include "model/CaptureData.h"

#include <algorithm>

std::size_t CaptureData::append(std::span<const float> block) noexcept
{
    const auto start = capturedCount.load();
    const auto count = std::min(block.size(), samples.size() - start);
    std::copy_n(block.data(), count, samples.data() + start);
    capturedCount = start + count;
    return count;
}
