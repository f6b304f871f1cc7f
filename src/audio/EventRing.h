#pragma once

#include "core/EventRegistry.h"

#include <juce_core/juce_core.h>

/** Carries event records from one thread to one other, without locking or allocating. */
class EventRing
{
public:
    /** False when the ring is full. */
    template <std::derived_from<kavri::CEventBase> E>
    bool write(const E& event)
    {
        static_assert(std::is_trivially_copyable_v<E> && sizeof(E) <= sizeof(Record));

        const auto space = fifo.write(1);
        space.forEach([&](int index) { std::memcpy(records[static_cast<size_t>(index)].bytes, &event, sizeof event); });
        return space.blockSize1 > 0;
    }

    /** Takes the waiting records out and dispatches them on the calling thread. */
    void dispatchAll(kavri::transport::ETransport kind)
    {
        fifo.read(fifo.getNumReady())
            .forEach(
                [&](int index)
                {
                    const auto* bytes = records[static_cast<size_t>(index)].bytes;
                    kavri::dispatchEvent(reinterpret_cast<const kavri::CEventBase*>(bytes), kind);
                });
    }

private:
    struct alignas(std::max_align_t) Record
    {
        std::byte bytes[32];
    };

    static constexpr int sizeInBytes = 4096;
    static constexpr int capacity = sizeInBytes / sizeof(Record);

    juce::AbstractFifo fifo{capacity};
    std::array<Record, capacity> records{};
};
