#pragma once

#include "Hash31.h"

#include <tuple>

namespace kavri::ipc
{

/** The id of the event type with this qualified ASCII name. Peers compute the same, so a name can never change. */
constexpr std::int32_t registerEventType(std::string_view typeName)
{
    return hash31(typeName);
}

/** Gives a handler the id of an event type. */
template <typename T>
struct EventId
{
    static constexpr std::int32_t get() { return registerEventType(T::typeName); }
};

struct EventBase
{
    virtual ~EventBase() = default;
};

/** The base of the event type T, which names itself and lists its fields in their order on the wire:

        static constexpr auto typeName = "tonvale::ChannelAttenuation";
        static auto fields(auto& event) { return std::tie(event.channel, event.attenuation); }
*/
template <typename T, std::int32_t target = 0>
struct EventIdBase : EventBase
{
    std::int32_t eventId = EventId<T>::get();
    std::int32_t targetId = target;

    static auto fields(auto&) { return std::tie(); }
};

/** An event with the given values in its fields. */
template <typename T, typename... Values>
T makeEvent(Values&&... values)
{
    T event;
    T::fields(event) = std::forward_as_tuple(std::forward<Values>(values)...);
    return event;
}

} // namespace kavri::ipc
