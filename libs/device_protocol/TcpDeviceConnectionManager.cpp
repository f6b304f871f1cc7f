#include "TcpDeviceConnectionManager.h"

#include "TcpDeviceConnection.h"
#include "core/Log.h"
#include "scanner/ScanHandler.h"

namespace
{
constexpr int connectTimeoutMs = 2000;

/** The number at the start of the text, or 0 when that is no port. */
int readPort(const juce::String& text)
{
    const auto number = std::strtoll(text.toRawUTF8(), nullptr, 10);
    return kavri::ipc::isValidPort(number) ? static_cast<int>(number) : 0;
}
} // namespace

std::unique_ptr<kavriio::DeviceScanner> TcpDeviceConnectionManager::scan(kavriio::DeviceScanListener& listener,
                                                                         const juce::String& searchTarget)
{
    return std::make_unique<ScanHandler>(listener, searchTarget);
}

std::unique_ptr<kavri::ipc::Connection> TcpDeviceConnectionManager::connect(const juce::String& address)
{
    const auto host = address.upToFirstOccurrenceOf(":", false, false);
    const auto port = readPort(address.fromFirstOccurrenceOf(":", false, false));

    auto connection = std::make_unique<TcpDeviceConnection>(address);
    if (connection->connectToSocket(host, port, connectTimeoutMs))
        return connection;

    KAVRI_LOG(error, "KavriIO: Failed to connect to " << address);
    return nullptr;
}

void TcpDeviceConnectionManager::watchConnection(kavriio::Dispatcher& dispatcher, std::function<void()> onLost)
{
    if (auto* connection = dynamic_cast<TcpDeviceConnection*>(&dispatcher.getConnection()))
        connection->watch(dispatcher, std::move(onLost));
}
