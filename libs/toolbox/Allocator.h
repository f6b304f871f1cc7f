#pragma once

#include <cstdint>

namespace kavritoolbox
{
/** Receives a printf-style report; the context is always null. It may be called on any thread. */
using ErrorHook = void (*)(void* context, const char* format, ...);

/** Installs the function that hears of failed allocations (null for none) and returns the previous one. */
ErrorHook setErrorHook(ErrorHook hook) noexcept;

/** A 16-byte-aligned block, or null after a report to the error hook. Prefer Vector, which owns such a block. */
[[nodiscard]] void* ktb_alloc(std::uint64_t size) noexcept;

/** Releases a block of ktb_alloc; null is ignored. */
void ktb_free(void* block) noexcept;

struct MemoryUsage
{
    std::uint64_t currentBytes = 0;
    std::uint64_t peakBytes = 0;
};

/** What ktb_alloc has handed out and not got back, now and at the most. */
MemoryUsage memoryUsage() noexcept;
} // namespace kavritoolbox
