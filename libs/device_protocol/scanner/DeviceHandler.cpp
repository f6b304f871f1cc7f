#include "DeviceHandler.h"

#include "core/Log.h"

namespace upnp
{
namespace
{
constexpr auto multicastAddress = "239.255.255.250";
constexpr int multicastPort = 1900;
constexpr int maxAnswerDelaySeconds = 3;
constexpr int firstSearchDelayMs = 100;
constexpr int searchIntervalMs = 3000;

std::string composeSearch(const juce::String& searchTarget)
{
    juce::String text;
    text << "M-SEARCH * HTTP/1.1\r\n"
         << "HOST:" << multicastAddress << ":" << multicastPort << "\r\n"
         << "ST:" << searchTarget << "\r\n"
         << "MAN:\"ssdp:discover\"\r\n"
         << "MX:" << maxAnswerDelaySeconds << "\r\n\r\n";
    return text.toStdString();
}
} // namespace

DeviceHandler::DeviceHandler(const juce::String& interfaceAddress, const juce::String& target,
                             kavriio::SearchAnswerReader::FoundCallback onFound)
    : address(interfaceAddress),
      searchTarget(target),
      answers(target, std::move(onFound)),
      connection(0, juce::Thread::Priority::normal, address, [this](auto datagram) { readDatagram(datagram); })
{
    timerThread.startThread(juce::Thread::Priority::low);
}

void DeviceHandler::searchRepeatedly()
{
    timerThread.wait(firstSearchDelayMs);
    while (!timerThread.threadShouldExit())
    {
        sendSearch();
        timerThread.wait(searchIntervalMs);
    }
}

void DeviceHandler::sendSearch()
{
    if (connection.sendDatagram(composeSearch(searchTarget), {juce::IPAddress(multicastAddress), multicastPort}))
        KAVRI_LOG(trace, "M-SEARCH request sent on IF " << address << "...");
    else
        KAVRI_LOG(warning, "Sending M-SEARCH request failed!");
}

void DeviceHandler::readDatagram(std::string_view datagram)
{
    if (datagram.empty())
        KAVRI_LOG(warning, "Error reading datagram socket");
    else
        answers.read(datagram);
}

} // namespace upnp
