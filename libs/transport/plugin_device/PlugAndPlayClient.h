#pragma once

#include "PlugAndPlay.h"
#include "transport/CallbackHandler.h"
#include "transport/UdpConnection.h"

#include <juce_events/juce_events.h>

#include <chrono>

namespace kavri::pnp::client
{

/** Asks for plug-in hosts and listens for their answers for as long as it lives. Start its timer to keep asking. */
class PlugAndPlayClient final : public juce::Timer
{
public:
    /** `onAnswer` is called on the reader thread. */
    PlugAndPlayClient(juce::String clientName, std::function<void(const PlugAndPlayDevice&)> onAnswer);
    ~PlugAndPlayClient() override;

    /** Sends one query and blocks for the duration. A machine with only the loopback interface sends nothing. */
    void broadcastQuery(std::chrono::milliseconds duration);
    void queryOnce();

private:
    void timerCallback() override { queryOnce(); }

    const juce::String name;
    ipc::UdpConnection connection;
    ipc::CallbackHandler<PlugAndPlayDevice> answerHandler;
};

} // namespace kavri::pnp::client
