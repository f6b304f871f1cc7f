#pragma once

#include "device_drivers/DeviceSession.h"

#include <juce_core/juce_core.h>

#include <memory>

/** Connects to a device of the RPC service and asks it to describe itself, which blocks for a few round trips.

    Null when the device cannot be reached or its description is unusable. The settings must outlive the session.
*/
std::unique_ptr<DeviceSession> openEndpointDeviceSession(const std::string& host, unsigned port,
                                                         const juce::PropertySet& settings);
