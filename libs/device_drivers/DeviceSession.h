#pragma once

#include "device_api/Device2.h"

/** An open network device. Deleting the session closes the device, which no thread may be using by then. */
class DeviceSession
{
public:
    virtual ~DeviceSession() = default;

    /** Never null; lives as long as the session. */
    virtual tonvale_io::Device2* getDevice() = 0;
};
