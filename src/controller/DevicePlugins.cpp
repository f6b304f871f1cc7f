/*
 * Registers two device plug-in factories with the audio manager, and a hook that passes a device's
 * selection on to its plug-in host.
 */
#include "DevicePlugins.h"

#include "audio/AudioManager.h"
#include "device_drivers/PluginImpl.h"
#include "transport/plugin_device/TonvalePlugin.h"

namespace
{

void tellPluginHost(tonvale_io::Device& device, bool selected)
{
    // For other kinds of device the cast yields null and nothing is sent.
    if (const auto* host = dynamic_cast<TonvalePluginDevice*>(&device))
        sendHostSelection(host->getConnection(), selected);
}

} // namespace

void registerDevicePlugins()
{
    auto& audio = *AudioManager::getInstance();
    audio.addPluginFactory([](auto) { return std::make_unique<TonvalePlugin>(); });
    audio.addPluginFactory([](auto settings) { return std::make_unique<PluginImpl>(std::move(settings)); });
    audio.setSelectionHook(tellPluginHost);
}
