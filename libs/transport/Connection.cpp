/*
 * Keeps the table of event handlers for a link and delivers arriving messages to them. A message
 * goes whole to the raw listener if one is set; otherwise its two leading integers select the
 * handlers by event and target, and each of these reads the remaining fields. Registration,
 * removal and delivery share one lock.
 */
#include "Connection.h"

#include "EventHandlerBase.h"

#include <chrono>

namespace kavri::ipc
{
namespace
{
constexpr std::chrono::seconds unregisterTimeout{5};

bool eraseFirst(std::vector<EventHandlerBase*>& handlers, const EventHandlerBase& handler)
{
    const auto found = std::ranges::find(handlers, &handler);
    if (found == handlers.end())
        return false;
    handlers.erase(found);
    return true;
}
} // namespace

Connection::~Connection()
{
    const auto deadline = std::chrono::steady_clock::now() + unregisterTimeout;
    // The lock is free during each sleep, which lets other threads in to remove their handlers.
    while (hasHandlers() && std::chrono::steady_clock::now() < deadline)
        juce::Thread::sleep(1);
}

bool Connection::hasHandlers() const
{
    // Only tries the lock, so a long delivery can't hold the destructor past its deadline. A lock
    // held by another thread counts as handlers still present.
    const juce::ScopedTryLock lock(connectionLock);
    return !lock.isLocked() || !handlersById.empty();
}

void Connection::addEventHandler(EventHandlerBase& handler)
{
    const juce::ScopedLock lock(connectionLock);
    (handler.eventId == anyEventId ? anyIdHandlers : handlersById[handler.eventId]).push_back(&handler);
}

void Connection::removeEventHandler(EventHandlerBase& handler)
{
    const juce::ScopedLock lock(connectionLock);
    if (eraseFirst(anyIdHandlers, handler))
        return;

    const auto entry = handlersById.find(handler.eventId);
    // An emptied list must leave the map, because hasHandlers tests only whether the map is empty;
    // a leftover would make the destructor wait its full five seconds.
    if (entry != handlersById.end() && eraseFirst(entry->second, handler) && entry->second.empty())
        handlersById.erase(entry);
}

void Connection::setRawMessageListener(RawMessageListener listener)
{
    const juce::ScopedLock lock(connectionLock);
    rawMessageListener = std::move(listener);
}

void Connection::messageReceived(const juce::MemoryBlock& message)
{
    const juce::ScopedLock lock(connectionLock);
    if (rawMessageListener)
    {
        rawMessageListener(message);
        return;
    }

    // Reads the message in place without a copy, which works because delivery finishes before this
    // method returns.
    juce::MemoryInputStream stream(message, false);
    const auto eventId = stream.readInt();
    const auto targetId = stream.readInt();
    dispatchEvent(stream, eventId, targetId);
}

void Connection::dispatchEvent(juce::InputStream& fields, std::int32_t eventId, std::int32_t targetId)
{
    // messageReceived already holds this lock on the same thread; JUCE's critical section is
    // re-entrant, so taking it again doesn't block.
    const juce::ScopedLock lock(connectionLock);
    const auto entry = handlersById.find(eventId);
    if (entry == handlersById.end())
        return;

    // A copy, since a handler may change the table while it runs.
    auto recipients = entry->second;
    // If event 7 has a handler for target 1 only, a message for target 2 still reaches the any-id
    // handlers added next.
    std::erase_if(recipients, [&](const auto* handler) { return handler->targetId != targetId; });
    recipients.insert(recipients.end(), anyIdHandlers.begin(), anyIdHandlers.end());

    const auto start = fields.getPosition();
    for (auto* handler : recipients)
    {
        handler->processEvent(fields);
        // Reading moves the stream, so without this the next handler would start where the last
        // one stopped.
        fields.setPosition(start);
    }
}

} // namespace kavri::ipc
