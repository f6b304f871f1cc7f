/*
 * Queues blocks between the thread that pushes and the one that listens, with a mutex and a
 * condition variable.
 */
#include "MicrophoneTap.h"

namespace virtual_device
{
namespace
{
constexpr std::size_t comfortableBlocks = 8;
constexpr std::size_t mostBlocks = 2048;
} // namespace

std::optional<Samples> MicrophoneTap::next(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    if (!filled.wait_for(lock, timeout, [this] { return !blocks.empty(); }))
        return std::nullopt;

    auto block = std::move(blocks.front());
    blocks.pop_front();
    return block;
}

void MicrophoneTap::push(Samples block)
{
    const std::scoped_lock lock(mutex);
    // Bounds the memory of a listener that stopped reading: 2048 blocks are about 44 seconds at 48
    // kHz.
    if (blocks.size() == mostBlocks)
        blocks.pop_front();
    blocks.push_back(std::move(block));
    filled.notify_one();
}

bool MicrophoneTap::isBehind() const
{
    const std::scoped_lock lock(mutex);
    return blocks.size() > comfortableBlocks;
}

} // namespace virtual_device
