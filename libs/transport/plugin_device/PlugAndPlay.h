#pragma once

#include "transport/Endpoint.h"
#include "transport/Event.h"

#include <atomic>
#include <vector>

// How plug-in hosts are found: a client broadcasts a query, and each host answers with where it accepts connections.
namespace kavri::pnp
{

struct QueryPlugAndPlay : ipc::EventIdBase<QueryPlugAndPlay>
{
    juce::String name;
    std::vector<ipc::Endpoint> replyEndpoints;

    static constexpr auto typeName = "kavri::pnp::QueryPlugAndPlay";
    static auto fields(auto& event) { return std::tie(event.name, event.replyEndpoints); }
};

struct PlugAndPlayDevice : ipc::EventIdBase<PlugAndPlayDevice>
{
    juce::String name;
    juce::IPAddress address;
    std::vector<ipc::Endpoint> endpoints; ///< where the host accepts TCP connections

    static constexpr auto typeName = "kavri::pnp::PlugAndPlayDevice";
    static auto fields(auto& event) { return std::tie(event.name, event.address, event.endpoints); }
};

/** A UDP port that the whole process can switch to a second number. */
struct SwitchedPort
{
    const int whenOff;
    const int whenOn;
    std::atomic<bool> isOn = false;

    int get() const { return isOn ? whenOn : whenOff; }
};

/** Where hosts listen. */
inline constinit SwitchedPort queryPort{11990, 32774};

/** Where clients listen. */
inline constinit SwitchedPort replyPort{11991, 32775};

} // namespace kavri::pnp
