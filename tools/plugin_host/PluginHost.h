#pragma once

#include "HostEngine.h"
#include "transport/CallbackHandler.h"
#include "transport/TcpListener.h"
#include "transport/UdpConnection.h"
#include "transport/plugin_device/PlugAndPlay.h"

namespace plugin_host
{

/** Stands in for an audio-processor plug-in host: answers the broadcast query and serves clients on this computer.

    It makes no sound; HostOptions::loudspeakers hears what it would play.
*/
class PluginHost
{
public:
    explicit PluginHost(const HostOptions& options = {});
    ~PluginHost();

    int getPort() const { return listener.getPort(); }

    /** Whether a client last said that this host is its playback device. */
    bool isSelected() const { return engine.isSelected; }

private:
    class Client;

    void accept(std::unique_ptr<juce::StreamingSocket> socket);
    void announce(const kavri::pnp::QueryPlugAndPlay& query);

    const juce::String name;
    HostEngine engine;
    std::vector<std::unique_ptr<Client>> clients; ///< only the listener's thread changes it
    kavri::ipc::TcpListener listener;
    kavri::ipc::UdpConnection queries;
    kavri::ipc::CallbackHandler<kavri::pnp::QueryPlugAndPlay> queryHandler;
};

} // namespace plugin_host
