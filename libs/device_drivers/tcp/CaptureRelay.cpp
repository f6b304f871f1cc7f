#include "CaptureRelay.h"

#include "core/Log.h"

namespace kavriio
{
namespace
{
constexpr std::chrono::seconds captureLogPeriod{1};
} // namespace

CaptureRelay::CaptureRelay(kavri::ipc::Connection& connection)
    : packets(connection, [this](const AudioData& packet) { handleEvent(packet); })
{
}

void CaptureRelay::setCallback(tonvale_io::ICaptureCallback* callback)
{
    const std::scoped_lock lock(mutex);
    captureCallback = callback;
    capturedPackets = 0;
    nextCaptureLog = {};
}

void CaptureRelay::handleEvent(const AudioData& packet)
{
    const std::scoped_lock lock(mutex);
    if (captureCallback == nullptr)
        return;

    const auto count = static_cast<unsigned>(packet.data_size());
    if (capturedPackets++ == 0)
        captureCallback->captureStateChanged(count);
    captureCallback->processCapturedData(packet.data().data(), count);

    if (const auto now = std::chrono::steady_clock::now(); now >= nextCaptureLog)
    {
        nextCaptureLog = now + captureLogPeriod;
        KAVRI_LOG(trace, "Captured " << capturedPackets << " packets");
    }
}

} // namespace kavriio
