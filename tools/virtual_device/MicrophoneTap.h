#pragma once

#include "Samples.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace virtual_device
{

/** The microphone's blocks on their way to one listener. Any thread. */
class MicrophoneTap
{
public:
    static constexpr int blockSize = 1024;

    /** The oldest block; nothing when none comes in time. */
    std::optional<Samples> next(std::chrono::milliseconds timeout);

    /** A listener that falls far behind loses the oldest blocks. */
    void push(Samples block);
    bool isBehind() const;

private:
    mutable std::mutex mutex;
    std::condition_variable filled;
    std::deque<Samples> blocks;
};

} // namespace virtual_device
