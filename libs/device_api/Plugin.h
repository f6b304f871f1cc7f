#pragma once

#include "Device.h"

namespace tonvale_io
{

/** The vendor of every plug-in that comes with the program. */
inline constexpr const char* builtInVendor = "Kavri";

/** Finds the devices of one kind and owns them. Its texts live as long as it does. */
class Plugin
{
public:
    virtual ~Plugin() = default;

    virtual const char* getName() = 0;
    virtual const char* getVendor() = 0;
    virtual const char* getVersion() = 0;
    virtual const char* getDate() = 0;

    /** Deletes the devices of the previous scan and looks for devices again. Blocks for up to several seconds. */
    virtual bool scanForDevices() = 0;

    /** False past the last device, and `device` is then left alone. */
    virtual bool getDevice(unsigned index, Device** device) = 0;
};

} // namespace tonvale_io
