#pragma once

#include "filter_sets/dual_rate/FilterBlocks.h"

#include <juce_core/juce_core.h>

namespace kavri::topology
{

/** The bytes that a dual-rate device loads, in 32-bit words that are big-endian but for the first.

    Header: tag, sample rate, channel count.
    One record per channel: block id, gain, ("DRFIR2" only: auxiliary gains 1, 3, 2, 4), then for the high rate its
    delay, tap count and byte offset, then 0, and the low rate's tap count and byte offset.
    Then each channel's high-rate and low-rate taps. Gains are linear Q23, taps Q29; both saturate.
*/
struct Blob
{
    juce::MemoryBlock bytes;
    unsigned clippedValues = 0;
};

/** Whether this many channels, with this many taps in all, stay within the capacity of the block type's format. */
template <typename Block>
bool fitsInBlob(std::uint64_t channels, std::uint64_t totalTaps);

/** Fails when the blocks do not fit or hold a value that is not finite. */
template <typename Block>
juce::Result writeBlob(unsigned sampleRate, std::span<const Block> blocks, Blob& blob);

} // namespace kavri::topology
