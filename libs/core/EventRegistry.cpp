/*
 * Keeps handlers in one bucket per transport kind and calls those whose event id matches.
 * Construction adds a handler, destruction removes it, and the bucket's lock covers both as well
 * as the whole dispatch.
 */
#include "EventRegistry.h"

#include <juce_core/juce_core.h>

namespace kavri
{

namespace
{

struct Bucket
{
    /** Keyed by a serial number, from which a dispatch resumes whatever its handlers have changed meanwhile. */
    std::map<std::uint64_t, CEventHandlerBase*> handlers;
    std::uint64_t lastSerial = 0;
    juce::CriticalSection lock;
};

Bucket& getEventBucket(transport::ETransport kind)
{
    // Enumerators serve directly as indices, so 9 for the last kind makes ten buckets.
    static std::array<Bucket, static_cast<std::size_t>(transport::ETransport::unregistered) + 1> buckets;
    return buckets.at(static_cast<std::size_t>(kind));
}

} // namespace

CEventHandlerBase::CEventHandlerBase(std::uint32_t handledId, transport::ETransport transportKind)
    : eventId(handledId), kind(transportKind)
{
    if (kind == transport::ETransport::unregistered)
        return;

    auto& bucket = getEventBucket(kind);
    const juce::ScopedLock locked(bucket.lock);
    bucket.handlers.emplace(++bucket.lastSerial, this);
}

CEventHandlerBase::~CEventHandlerBase()
{
    unregisterEventHandler(*this);
}

void unregisterEventHandler(CEventHandlerBase& handler)
{
    auto& bucket = getEventBucket(handler.kind);
    const juce::ScopedLock locked(bucket.lock);
    // Searches by address; a second call finds nothing and changes nothing.
    std::erase_if(bucket.handlers, [&](const auto& entry) { return entry.second == &handler; });
}

void dispatchEvent(const CEventBase* event, transport::ETransport kind)
{
    auto& bucket = getEventBucket(kind);
    // The lock is re-entrant, so handlers may call back into the registry on this thread while
    // other threads wait.
    const juce::ScopedLock locked(bucket.lock);

    const auto newest = bucket.lastSerial;
    for (auto entry = bucket.handlers.begin(); entry != bucket.handlers.end() && entry->first <= newest;)
    {
        const auto [serial, handler] = *entry;
        if (handler->eventId == event->eventId)
            handler->handleEvent(event);
        // Looks up by number because the handler may have erased entries. If 2 removes itself and
        // 3, the search after 2 goes on at 4.
        entry = bucket.handlers.upper_bound(serial);
    }
}

} // namespace kavri
