/*
 * Keeps the list of started outputs under a mutex and translates positions in it into outputs, all
 * or none.
 */
#include "ActiveChannels.h"

#include <span>

namespace kavri::drivers
{

void ActiveChannels::assign(const unsigned* channels, unsigned count)
{
    const std::scoped_lock lock(mutex);
    outputs.assign(channels, channels + (channels != nullptr ? count : 0));
}

std::optional<std::vector<unsigned>> ActiveChannels::outputsAt(const unsigned* positions, unsigned count) const
{
    if (positions == nullptr && count > 0)
        return std::nullopt;

    const std::scoped_lock lock(mutex);
    std::vector<unsigned> found;
    for (const unsigned position : std::span(positions, count))
    {
        // With the outputs 4 and 7, position 1 gives 7, and position 2 rejects the whole request,
        // even if earlier positions were found.
        if (position >= outputs.size())
            return std::nullopt;
        found.push_back(outputs[position]);
    }
    return found;
}

} // namespace kavri::drivers
