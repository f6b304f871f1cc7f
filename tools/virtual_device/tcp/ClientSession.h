/*
 * Holds what one connection needs: its link, its latest download, its microphone thread and the
 * subscriptions through which messages reach them. The order of the members matters, because they
 * are destroyed in reverse: the subscriptions go first, then the thread is stopped and joined, and
 * the link that both use goes after them.
 */
#pragma once

#include "ClientLink.h"
#include "FilterReceiver.h"

namespace virtual_device
{

/** Does what one client of the TCP protocol asks, on its connection's reader thread. */
class ClientSession
{
public:
    ClientSession(std::unique_ptr<juce::StreamingSocket> socket, Processor& deviceProcessor, Faults& faults);

    bool isConnected() { return link.getConnection().isConnected(); }

private:
    template <typename Message, typename Function>
    void on(Function handler)
    {
        subscriptions.push_back(std::make_unique<kavriio::Subscription<Message>>(link.getConnection(), handler));
    }

    template <typename Command, typename Function>
    void onCommand(Step step, Function obey)
    {
        // The outer closure copies step and obey, since it outlives this call.
        on<Command>([=, this](const Command& command) { link.answer(command, step, [&] { obey(command); }); });
    }

    void subscribeToControls();
    void subscribeToDownloads();
    void answerRequest(const kavriio::Request& request);
    void changeMode(const kavriio::OperationModeInfo& mode);
    void play(const kavriio::StartStimulus& command);
    void streamMicrophone(MicrophoneTap& tap, const std::stop_token& stopped);
    FilterReceiver& currentDownload();

    Processor& processor;
    ClientLink link;
    std::optional<FilterReceiver> download;
    std::jthread microphone;
    std::vector<std::unique_ptr<kavri::ipc::EventHandlerBase>> subscriptions;
};

} // namespace virtual_device
