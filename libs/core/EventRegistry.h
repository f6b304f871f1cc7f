#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

/** Connects the producers and consumers of small in-process records without either knowing the other. */
namespace kavri
{

namespace transport
{

/** Each kind has handlers and a lock of its own. */
enum class ETransport
{
    captureRealTime = 4,
    captureNonRealTime = 5,
    messageManager = 8,
    unregistered = 9 ///< a handler of this kind is never called
};

} // namespace transport

/** The id of the event type with this mangled name. */
constexpr std::uint32_t registerEventType(std::string_view typeName)
{
    std::uint32_t hash = 0;
    for (const char byte : typeName)
        hash = (hash * 0x811C9DC5u) ^ static_cast<std::uint32_t>(static_cast<std::int8_t>(byte));
    return hash;
}

/** The first field of every event record. */
struct CEventBase
{
    std::uint32_t eventId;
};

/** The base of the record type E. */
template <typename E>
struct CEvent : CEventBase
{
    static std::uint32_t id() { return registerEventType(typeid(E).name()); }

    CEvent() : CEventBase{id()} {}
};

/** Registered from construction to destruction. One that other threads call unregisters before it is torn down. */
class CEventHandlerBase
{
public:
    CEventHandlerBase(std::uint32_t handledId, transport::ETransport transportKind);
    virtual ~CEventHandlerBase();

    CEventHandlerBase(const CEventHandlerBase&) = delete;
    CEventHandlerBase& operator=(const CEventHandlerBase&) = delete;

    virtual void handleEvent(const CEventBase* event) = 0;

    const std::uint32_t eventId;
    const transport::ETransport kind;
};

/** Derive from this once for each type of event to receive. */
template <typename E, transport::ETransport Kind>
class CEventHandler : public CEventHandlerBase
{
protected:
    CEventHandler() : CEventHandlerBase(E::id(), Kind) {}

    virtual void handleTypedEvent(const E& event) = 0;

private:
    void handleEvent(const CEventBase* event) final { handleTypedEvent(*static_cast<const E*>(event)); }
};

/** Waits for a dispatch on another thread to end. May be called more than once. */
void unregisterEventHandler(CEventHandlerBase& handler);

/** Calls the event's handlers on this thread, in the order of registration, without allocating.

    A handler may dispatch, register and unregister. Handlers that it registers hear the next event; those that it
    unregisters are not called any more.
*/
void dispatchEvent(const CEventBase* event, transport::ETransport kind);

} // namespace kavri
