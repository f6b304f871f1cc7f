#pragma once

#include "Dispatcher.h"
#include "scanner/DeviceScanner.h"

/** Finds, opens and watches the devices of one address scheme. */
class KavriIODeviceManager
{
public:
    virtual ~KavriIODeviceManager() = default;

    virtual juce::String getScheme() const = 0;

    /** The listener must outlive the scan. An empty search target stands for "upnp:rootdevice". */
    virtual std::unique_ptr<kavriio::DeviceScanner> scan(kavriio::DeviceScanListener& listener,
                                                         const juce::String& searchTarget) = 0;

    /** Takes an address without its scheme. Blocks; null when the connection fails. */
    virtual std::unique_ptr<kavri::ipc::Connection> connect(const juce::String& address) = 0;

    /** Has `onLost` called, on another thread, whenever the device leaves a ping unanswered.
        Does nothing for a connection of another scheme.
    */
    virtual void watchConnection(kavriio::Dispatcher& dispatcher, std::function<void()> onLost) = 0;
};
