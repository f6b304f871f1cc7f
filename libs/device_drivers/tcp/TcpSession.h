#pragma once

#include "device_drivers/DeviceSession.h"

#include <juce_core/juce_core.h>

#include <memory>

/** Connects to a device of the TCP protocol and asks it to describe itself, which blocks for four round trips.

    Null when the device cannot be reached or its description is unusable. The discovered name stands in for a device
    that has none of its own. The settings must outlive the session.
*/
std::unique_ptr<DeviceSession> openKavriIODeviceSession(const std::string& host, int port,
                                                        const std::string& discoveredName,
                                                        const juce::PropertySet& settings);
