#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <span>
#include <vector>

/** A recording of fixed length, allocated in full beforehand and silent until it is filled.

    One thread appends, without allocating or locking; any other may read getCaptured() meanwhile.
*/
class CaptureData : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<CaptureData>;

    explicit CaptureData(std::size_t length) : samples(length) {}

    /** Stores as much of the block as still fits, and returns how many samples that was. */
    std::size_t append(std::span<const float> block) noexcept;

    std::size_t getLength() const noexcept { return samples.size(); }
    bool isFull() const noexcept { return capturedCount == samples.size(); }

    /** The samples appended so far. */
    std::span<const float> getCaptured() const noexcept { return {samples.data(), capturedCount.load()}; }

    /** The whole buffer, for use once nothing appends any more. */
    std::span<float> getSamples() noexcept { return samples; }
    std::span<const float> getSamples() const noexcept { return samples; }

private:
    std::vector<float> samples;
    std::atomic<std::size_t> capturedCount{0};
};
