#pragma once

#include "SearchAnswerReader.h"
#include "transport/UdpConnection.h"

namespace upnp
{

/** Repeats an SSDP search on one interface every three seconds, and reports the answers on its reader thread. */
class DeviceHandler
{
public:
    DeviceHandler(const juce::String& interfaceAddress, const juce::String& target,
                  kavriio::SearchAnswerReader::FoundCallback onFound);

private:
    void searchRepeatedly();
    void sendSearch();
    void readDatagram(std::string_view datagram);

    const juce::String address;
    const juce::String searchTarget;
    kavriio::SearchAnswerReader answers;
    kavri::ipc::UdpConnection connection;
    kavri::ipc::WorkerThread timerThread{"TimerThread", [this] { searchRepeatedly(); }};
};

} // namespace upnp
