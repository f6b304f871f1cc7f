#pragma once

#include <juce_core/juce_core.h>

namespace kavri
{

/** Writes to a temporary file beside the target, which takes the target's place only when all of it is on the disk. */
class ReplacementFile final : private juce::TemporaryFile, public juce::FileOutputStream
{
public:
    explicit ReplacementFile(const juce::File& target);

    bool write(const void* data, std::size_t size) override;

    /** Throws std::runtime_error, and leaves the target as it was, if any write failed or it cannot be replaced. */
    void commit();

private:
    bool writeFailed = false;
};

} // namespace kavri
