/*
 * Runs whole discovery sessions against simulated devices on the network. A responder announces a
 * location or answers searches, the session fetches the description from the fixture's HTTP
 * server, and callbacks on other threads add what they hear to shared line lists. The tests wait
 * for a number of lines and then compare them. The same lists catch logged errors, so a test can
 * also demand that none occurred.
 */
#include "core/LogFacade.h"
#include "discovery/KavriIOSession.h"
#include "discovery/upnp_kavriio.h"
#include "ssdp_responder/DescriptionServer.h"
#include "ssdp_responder/DeviceDescription.h"
#include "ssdp_responder/Responder.h"
#include "support/MessageLoop.h"
#include "support/ScopedConfiguration.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <random>
#include <span>
#include <sstream>
#include <unistd.h>

namespace
{

using namespace upnp;
using namespace ssdp_responder;
using namespace testing;
using namespace std::literals;

/** What other threads have reported. */
class Lines
{
public:
    void add(std::string line)
    {
        const std::scoped_lock lock(mutex);
        lines.push_back(std::move(line));
    }

    // Returns the lines present at the end of the wait, which may be more than asked for. If they
    // do not come in time, the test is marked as failed but goes on with what there is.
    std::vector<std::string> waitFor(std::size_t count)
    {
        // The mutex must not be held here, since get() locks it and a std::mutex cannot be locked
        // twice by one thread.
        EXPECT_TRUE(test::runUntil([&] { return get().size() >= count; }));
        return get();
    }

    // Returns a copy made under the lock, so the caller can examine it while other threads go on
    // adding.
    std::vector<std::string> get()
    {
        const std::scoped_lock lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Keeps records of level error and drops the others, so an empty log does not mean that nothing
// was logged.
struct ErrorLog : Lines, kavri::log::Logger
{
    void log(const kavri::log::LogRecord& record) override
    {
        if (record.level == kavri::log::error)
            add(record.message);
    }
};

// Puts a device and its icons on one line. The untyped pointer must have been made from a Lines
// pointer, because it is cast straight back to one.
void summarise(const upnp_kavriio_device* device, void* lines)
{
    std::ostringstream line;
    line << device->usn << ' ' << device->friendlyName << '/' << device->manufacturer << '/' << device->modelName << ' '
         << device->address << ':' << device->port << " v" << device->apiVersion;
    // Copies the icon data by its size, as it may contain zero bytes.
    for (const auto& icon : std::span(device->icons, static_cast<std::size_t>(device->iconCount)))
        line << ' ' << icon.mimetype << ' ' << icon.width << 'x' << icon.height << ' '
             << std::string(icon.data, icon.data + icon.size);
    static_cast<Lines*>(lines)->add(line.str());
}

struct Discovery : Test
{
    // The usn also forms the path of the description, so two devices in a test need different ones
    // or they would share a path.
    Responder device(const std::string& usn, const DeviceDescription& description)
    {
        server.serve("/" + usn, describe(description));
        return {server.location("/" + usn), usn};
    }

    // Announces a path without serving anything there; the path doubles as the usn, which is why
    // tests find "/other" in the list. The responder lasts just for this call.
    void announce(const std::string& path, const std::string& subtype = "ssdp:alive")
    {
        Responder(server.location(path), path).announce(subtype);
    }

    // Accepts requests for the path and leaves them without an answer, so a lookup hangs until it
    // times out or is abandoned.
    void stall(const std::string& path) { server.serveRaw(path, "", DescriptionServer::Afterwards::keepOpen); }

    // The caller must keep the returned token, since resetting it ends the callback.
    auto collectFrom(KavriIOSession& session)
    {
        return session.registerCallback([this](const Device& heard) { found.add(heard.usn); });
    }

    // Sessions are local to the test bodies, so they are gone before these members, which their
    // threads write to.
    ErrorLog errors;
    Lines found;
    DescriptionServer server;
};

TEST_F(Discovery, FindsAllThreeFormsOfDescription)
{
    server.serve("/icon.png", "P\0G"s);
    server.serve("/empty.png", "");
    // Of these four only the last is expected in a report. The first has no data, and the next two
    // have a line break in the path or the type.
    const std::vector<IconDescription> icons = {{"/empty.png", 1, 1, "image/png"},
                                                {"/icon.png\r\nX: y", 2, 2, "image/png"},
                                                {"/icon.png", 3, 3, "image/png\r\nX: y"},
                                                {"/icon.png", 48, 32, "image/png"}};
    const auto a = device("a", {Form::protocolPort, 7001, "Den", "Maker", "One", icons});
    const auto b = device("b", {Form::features, 7002, "Bed & Bath", "Maker", "Two"});
    const auto c = device("c", {Form::endpointPort, 7003, "Hall", "Maker", "Three", icons});

    // Uses the plain C interface, with summarise as the callback and the list as its user pointer.
    const auto session = upnp_kavriio_open_session(summarise, &found);
    upnp_kavriio_search(session, "upnp:rootdevice");
    found.waitFor(3);
    upnp_kavriio_close_session(session);

    // The first form yields dummy names and no icons, although the description was given some. The
    // ampersand in b has to survive the escaping in XML. The third form reports version 2 and its
    // one usable icon.
    EXPECT_THAT(found.get(),
                UnorderedElementsAre("a dummy/dummy/dummy 10.9.0.1:7001 v1", "b Bed & Bath/Maker/Two 10.9.0.1:7002 v1",
                                     "c Hall/Maker/Three 10.9.0.1:7003 v2 image/png 48x32 P\0G"s));
    // Two image requests are expected: they fit the empty icon and the good one of c, with none
    // for the entries that contain line breaks.
    EXPECT_THAT(server.requests(), Contains(HasSubstr("Accept: image/png\r\n")).Times(2));
    EXPECT_THAT(errors.get(), IsEmpty());

    // Uses the closed handle again to check that neither call throws.
    upnp_kavriio_search(session, "closed");
    upnp_kavriio_close_session(session);
}

TEST_F(Discovery, TakesTheNamespacesFromTheSettings)
{
    // Set before the session is opened, and restored after it is gone because locals are destroyed
    // in reverse order. The port below counts only under this namespace.
    const test::ScopedSetting other(settings::protocolNamespace, "urn:other");
    KavriIOSession session;
    const auto token = collectFrom(session);

    server.serve("/other", "<root><X_port xmlns='urn:other'>1</X_port></root>");
    announce("/other");
    EXPECT_THAT(found.waitFor(1), ElementsAre("/other"));
}

TEST_F(Discovery, ReportsEveryAnnouncementButNoFarewell)
{
    KavriIOSession session;
    const auto token = collectFrom(session);
    const auto den = device("den", {.port = 1});

    // None of these three may cause a lookup, which the check of the requests proves. The M-SEARCH
    // carries ST, USN and LOCATION just as a search answer does and is told apart by its first
    // line.
    announce("/leaving", "ssdp:byebye");
    announce("/changing", "ssdp:update");
    multicast("M-SEARCH * HTTP/1.1\r\nST:s\r\nUSN:u\r\nLOCATION:" + server.location("/searching") + "\r\n\r\n");
    den.announce();
    den.announce();

    // A repeated announcement is reported again, not merged with the first.
    EXPECT_THAT(found.waitFor(2), ElementsAre("den", "den"));
    EXPECT_THAT(server.requests(), Each(StartsWith("GET /den ")));
}

TEST_F(Discovery, LogsFailuresAndGoesOn)
{
    KavriIOSession session;
    const auto token = collectFrom(session);
    // Throws for every device until it is reset below, which accounts for one of the six errors.
    auto throwing = session.registerCallback([](const Device&) { throw std::runtime_error("callback"); });
    const auto listener = session.getDiscovery().registerCallback(
        [](auto, auto, const std::string& usn, auto)
        {
            if (usn == "throw")
                throw std::runtime_error("listener");
        });

    // Makes the listener above throw. Its exception is not among the expected errors, and
    // discovery has to continue with the announcements that follow.
    multicast("LOCATION:l\nUSN:throw\nNT:n\nNTS:ssdp:update\n");
    Responder("file:///etc/passwd", "file").announce();
    server.serve("/empty", "");
    announce("/empty");
    server.serve("/text", "%s%n");
    announce("/text");
    // The missing icon makes the whole device fail: it logs two errors, the request's and the
    // lookup's, and does not appear among the found ones.
    device("no-icon", {.port = 1, .icons = {{"/missing.png", 1, 1, ""}}}).announce();
    device("first", {.port = 1}).announce();
    // Waits for the callback's error from "first" before that callback is removed, so "second"
    // cannot add a seventh.
    errors.waitFor(6);

    throwing.reset();
    device("second", {.port = 1}).announce();
    EXPECT_THAT(found.waitFor(2), ElementsAre("first", "second"));
    EXPECT_THAT(errors.get(),
                UnorderedElementsAre("upnp deque error: url malformed", "upnp deque error: read error: no content",
                                     "upnp deque error: expected <", "Request timeout for 10.9.0.1",
                                     "upnp deque error: request timed out", "upnp deque error: callback"));
}

TEST_F(Discovery, FindsADeviceAmongNoiseAndAStallingPeer)
{
    KavriIOSession session;
    const auto token = collectFrom(session);
    const auto den = device("den", {.port = 1});

    // The fixed seed makes the noise the same in each run.
    std::mt19937 random(1);
    for (const std::size_t size : {0, 1, 100, 5000, 20'000})
    {
        std::string noise(size, '\0');
        std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
        multicast(noise);
    }
    stall("/stalling");
    // Starts as many stalled announcements as there may be lookups, all for one path, and the
    // device must still get its turn.
    for (std::size_t count = 0; count < KavriIOSession::maxLookups; ++count)
        announce("/stalling");

    EXPECT_TRUE(test::runUntil(
        [&]
        {
            // Searches again on every pass, because a datagram can get lost and a single search
            // might stay without an answer.
            do_search(session.getDiscovery(), "ssdp:all", "");
            return !found.get().empty();
        }));
    EXPECT_THAT(errors.get(), IsEmpty()) << "the device had to wait for the stalled lookups to time out";
}

TEST_F(Discovery, CapsItsLookupsAndAbandonsThemWhenClosed)
{
    {
        KavriIOSession session;
        Lines heard;
        // Declared after the list it writes to, so it is destroyed first.
        const auto listener =
            session.getDiscovery().registerCallback([&](auto, auto, auto usn, auto) { heard.add(usn); });

        // Every path is different here, so there are eight more locations to look up than the
        // limit allows.
        for (std::size_t count = 1; count <= KavriIOSession::maxLookups + 8; ++count)
        {
            const auto path = "/" + std::to_string(count);
            stall(path);
            announce(path);
        }
        // Makes sure that the surplus announcements have arrived; otherwise a low request count
        // would prove nothing. The short run below gives a request beyond the limit time to show
        // up.
        heard.waitFor(KavriIOSession::maxLookups + 8);
        ASSERT_TRUE(test::runUntil([&] { return server.requests().size() >= KavriIOSession::maxLookups; }));
        test::runFor(50ms);
        EXPECT_EQ(server.requests().size(), KavriIOSession::maxLookups);
    }
    // The session was closed with its lookups still hanging, and giving them up must not be logged
    // as an error.
    EXPECT_THAT(errors.get(), IsEmpty());
}

TEST_F(Discovery, NamesTheStepAtWhichOpeningFailed)
{
    // Takes the port without allowing reuse of the address, so a second bind fails.
    const auto rival = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address{AF_INET, htons(ssdpPort), {}, {}};
    ASSERT_EQ(bind(rival, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    EXPECT_THAT([&] { return upnp_kavriio_open_session(summarise, &found); },
                ThrowsMessage<std::system_error>(HasSubstr("bind")));
    close(rival);
    // With the port free again, opening must succeed, so the failed attempt may not leave anything
    // behind that blocks it.
    upnp_kavriio_close_session(upnp_kavriio_open_session(summarise, &found));
}

} // namespace
