/*
 * Connects the engine to the network. The listener hands each accepted socket to a Client, which
 * passes requests to the engine and sends the replies back on the same connection, while a UDP
 * connection answers discovery queries with the listener's port. The clients share one engine, so
 * a mapping set by one holds for the others too.
 */
#include "PluginHost.h"

#include "transport/TcpConnection.h"

namespace plugin_host
{
using namespace kavri;
using namespace tonvale;

class PluginHost::Client
{
public:
    Client(HostEngine& engine, std::unique_ptr<juce::StreamingSocket> socket)
    {
        serve<QueryCaps>(engine);
        serve<ChannelMapping>(engine);
        serve<PlayStimuli>(engine);
        serve<StopStimuli>(engine);
        serve<QueryStimuliPlaying>(engine);
        serve<ChannelAttenuation>(engine);
        serve<QueryChannelAttenuation>(engine);
        // A selection gets no reply, and the latest one counts, whichever client sent it.
        handle<HostSelection>([&engine](const auto& event) { engine.isSelected = event.selected; });
        // Comes last, so that no request can arrive before its handler exists.
        connection.initialiseWithSocket(std::move(socket));
    }

    bool hasLeft() const { return !connection.isConnected(); }

private:
    template <typename Event>
    void handle(std::function<void(const Event&)> callback)
    {
        handlers.push_back(std::make_unique<ipc::CallbackHandler<Event>>(connection, std::move(callback)));
    }

    template <typename Request>
    void serve(HostEngine& engine)
    {
        handle<Request>([this, &engine](const Request& request) { connection.sendEvent(engine.answer(request)); });
    }

    // Declared before the handlers, which refer to it, so that it outlives them.
    ipc::TcpConnection connection;
    std::vector<std::unique_ptr<ipc::EventHandlerBase>> handlers;
};

PluginHost::PluginHost(const HostOptions& options)
    : name(options.name),
      engine(options),
      listener(0, juce::IPAddress::local().toString(), [this](auto socket) { accept(std::move(socket)); }),
      queries(pnp::queryPort.whenOn, juce::Thread::Priority::normal),
      queryHandler(queries, [this](const auto& query) { announce(query); })
{
}

// Defined here, where Client is a complete type that the vector can destroy.
PluginHost::~PluginHost() = default;

void PluginHost::accept(std::unique_ptr<juce::StreamingSocket> socket)
{
    // Departed clients stay in the list until another one connects.
    std::erase_if(clients, [](const auto& client) { return client->hasLeft(); });
    clients.push_back(std::make_unique<Client>(engine, std::move(socket)));
}

void PluginHost::announce(const pnp::QueryPlugAndPlay& query)
{
    if (query.replyEndpoints.empty())
        return;

    const ipc::Endpoint here{juce::IPAddress::local(), getPort()};
    queries.sendEvent(ipc::makeEvent<pnp::PlugAndPlayDevice>(name, here.address, std::vector{here}),
                      query.replyEndpoints.front());
}

} // namespace plugin_host
