/*
 * Checks how KavriIO devices are found over SSDP and HTTP, from the description reader up to a
 * whole scan. The lower tests feed XML text, web answers and raw datagrams to one stage at a time.
 * The scan test joins the stages: it plays the devices itself, catching the multicast search on
 * port 1900, answering the sender, and serving the description that the answers point to. What the
 * scanner then reports is collected in a listener and compared as text.
 */
#include "device_protocol/TcpDeviceConnectionManager.h"
#include "device_protocol/scanner/DeviceDescription.h"
#include "device_protocol/scanner/SearchAnswerReader.h"
#include "support/Inbox.h"
#include "support/RawSocket.h"
#include "transport/TcpListener.h"

#include <gmock/gmock.h>

namespace
{
using namespace kavriio;
using testing::ElementsAre;

// Binds k, f and the default namespace on the root, so the cases can vary the prefix alone. The
// default namespace and k differ in nothing but letter case.
std::string description(const std::string& deviceContent)
{
    return "<root xmlns='urn:kavri:kavriio:1' xmlns:k='URN:kavri:kavriio:1' xmlns:f='urn:kavri:features:1'><Device>" +
           deviceContent + "</Device></root>";
}

// The blanks around Den are deliberate: the tests expect the name without them.
const auto goodDescription = description("<friendlyName> Den </friendlyName><k:x_port>7000</k:x_port>");

// Mixes the case of header names and of the search target, and leaves out the blank after
// LOCATION, so a reader that compares exactly finds nothing.
std::string searchAnswer(const std::string& usn, const std::string& location)
{
    return "HTTP/1.1 200 OK\r\nst: UPnP:rootdevice\r\nUsn: " + usn + "\r\nLOCATION:" + location + "\r\n\r\n";
}

/** Gives every request the same response, and may then drip blanks for as long as the client listens. */
struct WebServer
{
    // Counts the request before answering, so a client that holds a response is already included
    // in the count. With drips set, the loop ends when a write fails, which happens once the
    // client has closed its end.
    void serve(juce::StreamingSocket& socket)
    {
        char request[4096];
        socket.waitUntilReady(true, -1);
        socket.read(request, sizeof request, false);
        ++requests;
        socket.write(response.data(), static_cast<int>(response.size()));
        while (drips && socket.write("          ", 10) > 0)
            juce::Thread::sleep(20);
    }

    std::string location() const { return "http://10.9.0.1:" + std::to_string(listener.getPort()) + "/d.xml"; }

    const std::string response;
    const bool drips = false;
    std::atomic<int> requests = 0;
    // Declared last because its handler uses the members above: they exist before the first
    // connection and outlive the listener on destruction.
    kavri::ipc::TcpListener listener{0, {}, [this](auto socket) { serve(*socket); }};
};

TEST(DeviceDescription, TakesThePortFromEitherExtension)
{
    // Port 65535 is the highest accepted, while 70000, 0, 7x and an empty element give no address.
    // When both extensions are present the k:x_port wins, so the sixth feature-free answer is not
    // needed to see the order: KavriIO-1 with x_port 2 gives port 2. An unprefixed x_port, or one
    // under prefix d, does not count even though its namespace matches that of k apart from case.
    const std::pair<const char*, const char*> cases[] = {
        {"<K:X_PORT> 7000 </K:X_PORT>", "TCP:10.0.0.5:7000"},
        {"<f:x_features>KavriIO-65535</f:x_features>", "TCP:10.0.0.5:65535"},
        {"<f:x_features>a,KavriIO-1</f:x_features><k:x_port>2</k:x_port>", "TCP:10.0.0.5:2"},
        {"<f:x_features>KavriIO-70000</f:x_features>", ""},
        {"<k:x_port>70000</k:x_port><k:x_port>0</k:x_port><k:x_port>7x</k:x_port><k:x_port/>", ""},
        {"<x_port>7000</x_port><f:x_port>7000</f:x_port>", ""},
        {"<d:x_port xmlns:d='urn:kavri:kavriio:1'>7000</d:x_port>", ""},
        {"<k:x_port>7000", ""}};

    for (const auto& [content, address] : cases)
    {
        const auto device = readDeviceDescription(description(content), "http://10.0.0.5:49152/d.xml");
        // A refused description is compared as a default DescribedDevice, whose address is
        // expected to be empty.
        EXPECT_EQ(device.value_or(DescribedDevice()).address, address) << content;
    }
}

TEST(DeviceDescription, IsFetchedOnlyOverHttpAndWithinLimits)
{
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
    EXPECT_EQ(fetchDeviceDescription(WebServer{ok + goodDescription}.location()),
              (DescribedDevice{"TCP:10.9.0.1:7000", "Den"}));
    // The body is a good description, so the status alone must cause the refusal. The next case
    // likewise puts a good description behind two million blanks, leaving size as the reason.
    EXPECT_FALSE(fetchDeviceDescription(WebServer{"HTTP/1.0 404 No\r\n\r\n" + goodDescription}.location()));
    EXPECT_FALSE(fetchDeviceDescription(WebServer{ok + std::string(2'000'000, ' ') + goodDescription}.location()));
    // The server drips blanks until the client hangs up, so this returns only if the fetch sets
    // its own limit.
    EXPECT_FALSE(fetchDeviceDescription(WebServer{ok + "<root>", true}.location()));

    const juce::TemporaryFile file;
    file.getFile().replaceWithText(goodDescription);
    EXPECT_FALSE(fetchDeviceDescription("file://" + file.getFile().getFullPathName()));
}

TEST(SearchAnswerReader, FindsAnswersAcrossDatagramsAndAmongNoise)
{
    std::vector<std::string> found;
    // Joins the two values, so usn a at location @1 is recorded as a@1.
    SearchAnswerReader reader("upnp:rootdevice", [&](auto usn, auto at) { found.push_back((usn + at).toStdString()); });

    // The first five characters, HTTP/, arrive glued to noise and the rest comes with the next
    // datagram. The answer with the empty USN, @3, must not be reported.
    const auto split = searchAnswer("a", "@1");
    reader.read("noise" + split.substr(0, 5));
    reader.read(split.substr(5) + searchAnswer("b", "@2") + searchAnswer("", "@3"));
    reader.read("HTTP/1.1 200 OK\r\nST: other\r\nUSN: c\r\nLOCATION: @4\r\n\r\n");

    // An answer that never ends is given up.
    reader.read("HTTP/1.1 200 OK\r\nST: upnp:rootdevice\r\nUSN: d\r\nLOCATION: @5\r\n");
    // These 40,000 bytes follow an answer that lacks just its blank line. The reader has to drop
    // it by then, or the line breaks sent next would complete it and report d@5.
    for (int i = 0; i < 10; ++i)
        reader.read(std::string(4000, '\xF0'));
    reader.read("\r\n\r\n" + searchAnswer("e", "@6"));

    EXPECT_THAT(found, ElementsAre("a@1", "b@2", "e@6"));
}

struct Recorder : DeviceScanListener
{
    void scanStarted() override { calls.add("started"); }
    void scanFinished() override { calls.add("finished"); }
    void deviceFound(const juce::String& protocol, const juce::String& address, const juce::String& name) override
    {
        calls.add((protocol + " " + address + " " + name).toStdString());
    }

    test::Inbox<std::string> calls;
};

TEST(DeviceScanner, ReportsADeviceOnceHoweverItAnswers)
{
    // This server gives the device, while lastServer answers 404 and so adds no device. Its
    // location is sent last, which makes a request there the sign that the earlier answers have
    // been read.
    WebServer server{"HTTP/1.0 200 OK\r\n\r\n" + goodDescription};
    WebServer lastServer{"HTTP/1.0 404 No\r\n\r\n"};
    juce::DatagramSocket ssdp;
    // The test must own port 1900 and join the group, or the scanner's multicast search would not
    // reach it.
    ASSERT_TRUE(ssdp.bindToPort(1900) && ssdp.joinMulticast("239.255.255.250"));

    Recorder recorder;
    auto scanner = TcpDeviceConnectionManager().scan(recorder, {});

    std::string search(4096, '\0');
    juce::String sender;
    int port = 0;
    ASSERT_EQ(ssdp.waitUntilReady(true, test::patience.count()), 1);
    search.resize(ssdp.read(search.data(), std::ssize(search), false, sender, port));
    EXPECT_EQ(search, "M-SEARCH * HTTP/1.1\r\nHOST:239.255.255.250:1900\r\nST:upnp:rootdevice\r\n"
                      "MAN:\"ssdp:discover\"\r\nMX:3\r\n\r\n");

    // After noise come two USNs at one location, then the first USN at a second location. Together
    // they must lead to one request and one report.
    for (const auto& answer :
         {test::randomBytes(3000, 1), searchAnswer("a", server.location()), searchAnswer("b", server.location()),
          searchAnswer("a", server.location() + "?2"), searchAnswer("c", lastServer.location())})
        ssdp.write(sender.toRawUTF8(), port, answer.data(), std::ssize(answer));

    ASSERT_TRUE(test::runUntil([&] { return lastServer.requests == 1 && recorder.calls.get().size() >= 2; }));
    // Ending the scan comes before the comparison because the list is expected to close with
    // "finished".
    scanner.reset();
    EXPECT_THAT(recorder.calls.get(), ElementsAre("started", "KavriIO TCP:10.9.0.1:7000 Den", "finished"));
    EXPECT_EQ(server.requests, 1);
}

} // namespace
