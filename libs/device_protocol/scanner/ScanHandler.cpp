#include "ScanHandler.h"

#include "DeviceDescription.h"
#include "DeviceHandler.h"
#include "core/Log.h"

#include <list>
#include <set>

namespace
{
/** Fetches the description of each device once, however often and on however many interfaces it answers. */
class DeviceLookups
{
public:
    explicit DeviceLookups(kavriio::DeviceScanListener& scanListener) : listener(scanListener) {}

    // The pool's own destructor would kill a job after five seconds.
    ~DeviceLookups() { workers.removeAllJobs(true, -1); }

    void answerFound(const juce::String& usn, const juce::String& location)
    {
        const juce::ScopedLock lock(scanLock);
        const bool isNewUsn = seenUsns.insert(usn).second;
        const bool isNewLocation = seenLocations.insert(location).second;
        if (!isNewUsn || !isNewLocation)
            return;

        KAVRI_LOG(debug, "Added job entry " << location);
        workers.addJob([this, location] { lookUp(location); });
    }

private:
    void lookUp(const juce::String& location)
    {
        if (const auto device = kavriio::fetchDeviceDescription(location))
        {
            const juce::ScopedLock lock(scanLock);
            listener.deviceFound("KavriIO", device->address, device->name);
        }
    }

    kavriio::DeviceScanListener& listener;
    juce::CriticalSection scanLock;
    std::set<juce::String> seenUsns;
    std::set<juce::String> seenLocations;
    juce::ThreadPool workers;
};
} // namespace

ScanHandler::ScanHandler(kavriio::DeviceScanListener& scanListener, const juce::String& target)
    : listener(scanListener), searchTarget(target.isEmpty() ? "upnp:rootdevice" : target)
{
    KAVRI_LOG(debug, "ScanHandler");
    thread.startThread();
}

ScanHandler::~ScanHandler()
{
    KAVRI_LOG(debug, "~ScanHandler");
    thread.stop();
}

void ScanHandler::run()
{
    KAVRI_LOG(debug, "UPnP scanning thread started");
    listener.scanStarted();
    searchUntilStopped();
    listener.scanFinished();
    KAVRI_LOG(debug, "UPnP scanning thread stopped");
}

void ScanHandler::searchUntilStopped()
{
    DeviceLookups lookups(listener);
    std::list<upnp::DeviceHandler> deviceHandlers;
    for (const auto& address : juce::IPAddress::getAllAddresses())
    {
        KAVRI_LOG(debug, "Starting UPnP handler for IP " << address.toString());
        deviceHandlers.emplace_back(address.toString(), searchTarget,
                                    std::bind_front(&DeviceLookups::answerFound, &lookups));
    }

    while (!thread.threadShouldExit())
        thread.wait(-1);
}
