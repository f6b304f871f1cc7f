#include "toolbox/Allocator.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

namespace kavritoolbox
{
namespace
{
struct alignas(16) BlockHeader
{
    std::uint64_t size;
};
static_assert(alignof(std::max_align_t) >= alignof(BlockHeader), "malloc must deliver the promised alignment");

constexpr std::uint64_t maxBlockBytes = PTRDIFF_MAX - sizeof(BlockHeader);

constinit std::atomic<ErrorHook> errorHook = nullptr;
constinit std::mutex usageMutex;
constinit MemoryUsage usage;

void reportFailure(unsigned long long size)
{
    const MemoryUsage now = memoryUsage();
    if (const ErrorHook hook = errorHook.load())
        hook(nullptr, "ktb_alloc failed size=%llu (max %llu bytes, current %llu)", size,
             static_cast<unsigned long long>(now.peakBytes), static_cast<unsigned long long>(now.currentBytes));
}
} // namespace

ErrorHook setErrorHook(ErrorHook hook) noexcept
{
    return errorHook.exchange(hook);
}

void* ktb_alloc(std::uint64_t size) noexcept
{
    void* const memory = size <= maxBlockBytes ? std::malloc(sizeof(BlockHeader) + size) : nullptr;
    if (memory == nullptr)
    {
        reportFailure(size);
        return nullptr;
    }

    const std::scoped_lock lock(usageMutex);
    usage.currentBytes += size;
    usage.peakBytes = std::max(usage.peakBytes, usage.currentBytes);
    return new (memory) BlockHeader{size} + 1;
}

void ktb_free(void* block) noexcept
{
    if (block == nullptr)
        return;

    BlockHeader* const header = static_cast<BlockHeader*>(block) - 1;
    const std::scoped_lock lock(usageMutex);
    usage.currentBytes -= header->size;
    std::free(header);
}

MemoryUsage memoryUsage() noexcept
{
    const std::scoped_lock lock(usageMutex);
    return usage;
}
} // namespace kavritoolbox
