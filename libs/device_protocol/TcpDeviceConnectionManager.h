#pragma once

#include "KavriIODeviceManager.h"

/** The scheme "TCP", whose addresses are "host:port". Connecting takes at most two seconds. */
class TcpDeviceConnectionManager final : public KavriIODeviceManager
{
public:
    juce::String getScheme() const override { return "TCP"; }
    std::unique_ptr<kavriio::DeviceScanner> scan(kavriio::DeviceScanListener& listener,
                                                 const juce::String& searchTarget) override;
    std::unique_ptr<kavri::ipc::Connection> connect(const juce::String& address) override;
    void watchConnection(kavriio::Dispatcher& dispatcher, std::function<void()> onLost) override;
};
