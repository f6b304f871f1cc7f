#pragma once

#include "device_api/Callbacks.h"
#include "device_protocol/Handlers.h"

#include <chrono>
#include <mutex>

namespace kavriio
{

/** Hands a device's audio packets to a capture callback, on the connection's reader thread. Any thread. */
class CaptureRelay
{
public:
    explicit CaptureRelay(kavri::ipc::Connection& connection);

    /** Null drops the packets. The previous callback is not called once this returns. */
    void setCallback(tonvale_io::ICaptureCallback* callback);

private:
    void handleEvent(const AudioData& packet);

    std::mutex mutex;
    tonvale_io::ICaptureCallback* captureCallback = nullptr;
    std::uint64_t capturedPackets = 0;
    std::chrono::steady_clock::time_point nextCaptureLog;
    Subscription<AudioData> packets;
};

} // namespace kavriio
