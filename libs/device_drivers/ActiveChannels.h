#pragma once

#include <mutex>
#include <optional>
#include <vector>

namespace kavri::drivers
{

/** The outputs that Device::start was given, to which the channels of a stimulus refer. Any thread. */
class ActiveChannels
{
public:
    /** A null list is an empty one. */
    void assign(const unsigned* channels, unsigned count);
    void clear() { assign(nullptr, 0); }

    /** The output at each of these positions; nothing when one lies outside the list, or the positions are null. */
    std::optional<std::vector<unsigned>> outputsAt(const unsigned* positions, unsigned count) const;

private:
    mutable std::mutex mutex;
    std::vector<unsigned> outputs;
};

} // namespace kavri::drivers
