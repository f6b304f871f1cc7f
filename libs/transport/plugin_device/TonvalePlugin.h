#pragma once

#include "TonvalePluginDevice.h"
#include "device_api/Plugin.h"

#include <memory>

/** Finds the plug-in hosts on this computer and holds a connection to each. */
class TonvalePlugin final : public tonvale_io::Plugin
{
public:
    /** Switches the process to the ports that hosts use. */
    TonvalePlugin();

    const char* getName() override { return "Plugins"; }
    const char* getVendor() override { return tonvale_io::builtInVendor; }
    const char* getVersion() override { return version.toRawUTF8(); }
    const char* getDate() override { return "Dec 26 2026"; }

    /** Listens for a second and then connects to each host that answered. True even when there is none. */
    bool scanForDevices() override;
    bool getDevice(unsigned index, tonvale_io::Device** device) override;

private:
    struct Host
    {
        std::unique_ptr<kavri::ipc::Connection> connection;
        std::unique_ptr<TonvalePluginDevice> device;
    };

    juce::String version;
    std::vector<Host> hosts;
};
