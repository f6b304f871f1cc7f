#pragma once

#include "KavriIODeviceManager.h"

/** Opens a device connection through the manager of its address's scheme. Any thread. */
class KavriIODeviceManagers
{
public:
    /** Also sets the envelope prefix that the process's device connections look for; empty for the default. */
    static std::unique_ptr<KavriIODeviceManagers> create(const juce::Array<juce::uint8>& readerPrefix = {});

    /** Takes "scheme:rest", as in "TCP:10.0.0.5:7000". Null for an unknown scheme and when the connection fails. */
    std::unique_ptr<kavri::ipc::Connection> connect(const juce::String& address) const;

    /** Ignores case. Null for an unknown scheme. */
    KavriIODeviceManager* findManager(const juce::String& scheme) const;

private:
    std::vector<std::unique_ptr<KavriIODeviceManager>> managers;
};
