/*
 * Keeps the connection managers and picks one by the scheme in front of an address.
 */
#include "KavriIODeviceManagers.h"

#include "TcpDeviceConnection.h"
#include "TcpDeviceConnectionManager.h"

std::unique_ptr<KavriIODeviceManagers> KavriIODeviceManagers::create(const juce::Array<juce::uint8>& readerPrefix)
{
    kavriio::setReaderPrefix({readerPrefix.data(), static_cast<std::size_t>(readerPrefix.size())});

    auto registry = std::make_unique<KavriIODeviceManagers>();
    registry->managers.push_back(std::make_unique<TcpDeviceConnectionManager>());
    return registry;
}

std::unique_ptr<kavri::ipc::Connection> KavriIODeviceManagers::connect(const juce::String& address) const
{
    // Only the first colon separates the scheme, so the rest may contain more of them, as in
    // host:port. Without a colon the whole text counts as the scheme.
    auto* manager = findManager(address.upToFirstOccurrenceOf(":", false, false));
    return manager != nullptr ? manager->connect(address.fromFirstOccurrenceOf(":", false, false)) : nullptr;
}

KavriIODeviceManager* KavriIODeviceManagers::findManager(const juce::String& scheme) const
{
    for (const auto& manager : managers)
        if (manager->getScheme().equalsIgnoreCase(scheme))
            return manager.get();
    return nullptr;
}
