#pragma once

#include "DeviceSession.h"

#include "device_api/Plugin.h"

#include <juce_core/juce_core.h>

/** The audio processors on the network: the one that the device settings name, or else all that answer a search. */
class PluginImpl final : public tonvale_io::Plugin
{
public:
    /** Takes "kavriio.settings"; see DeviceSettings.h. */
    explicit PluginImpl(std::shared_ptr<juce::PropertySet> deviceSettings) : settings(std::move(deviceSettings)) {}
    ~PluginImpl() override { closeSessions(); }

    const char* getName() override { return getVendor(); }
    const char* getVendor() override { return tonvale_io::builtInVendor; }
    const char* getVersion() override { return "2.0.0"; }
    const char* getDate() override { return "2026-12-26"; }

    /** True when at least one device could be opened. */
    bool scanForDevices() override;
    bool getDevice(unsigned index, tonvale_io::Device** device) override;

private:
    void closeSessions();

    const std::shared_ptr<juce::PropertySet> settings;
    std::vector<std::unique_ptr<DeviceSession>> sessions;
};
