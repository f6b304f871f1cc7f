#pragma once

#include "DeviceScanner.h"
#include "transport/WorkerThread.h"

/** Searches by SSDP on every IPv4 interface, and reports the devices whose description names this protocol. */
class ScanHandler final : public kavriio::DeviceScanner
{
public:
    ScanHandler(kavriio::DeviceScanListener& scanListener, const juce::String& target);
    ~ScanHandler() override;

private:
    void run();
    void searchUntilStopped();

    kavriio::DeviceScanListener& listener;
    const juce::String searchTarget;
    kavri::ipc::WorkerThread thread{"ScanHandler", [this] { run(); }};
};
