#pragma once

#include <juce_core/juce_core.h>

namespace kavriio
{

/** Hears of a scan on the scan's own threads, one call at a time. No call may destroy the scanner. */
class DeviceScanListener
{
public:
    virtual ~DeviceScanListener() = default;

    virtual void scanStarted() = 0;

    /** Once per device. The address is one that KavriIODeviceManagers opens; the name may be empty. */
    virtual void deviceFound(const juce::String& protocol, const juce::String& address, const juce::String& name) = 0;
    virtual void scanFinished() = 0;
};

/** A running scan. Destroying it ends the scan and waits for scanFinished. */
class DeviceScanner
{
public:
    virtual ~DeviceScanner() = default;
};

} // namespace kavriio
