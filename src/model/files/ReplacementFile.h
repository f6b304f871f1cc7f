#pragma once

#include <juce_core/juce_core.h>

namespace kavri
{

/** Writes to a temporary file beside the target, which takes the target's place only when all of it is on the disk. */
class ReplacementFile final : private juce::TemporaryFile, public juce::FileOutputStream
{
public:
    explicit ReplacementFile(const juce::File& target);

    /** Writes through the given file instead, for a folder whose reader must not take it for one of its own. What
        that file held before is lost.
    */
    ReplacementFile(const juce::File& target, const juce::File& temporary);

    bool write(const void* data, std::size_t size) override;

    /** Throws std::runtime_error, and leaves the target as it was, if any write failed or it cannot be replaced. */
    void commit();

private:
    bool writeFailed = false;
};

} // namespace kavri
