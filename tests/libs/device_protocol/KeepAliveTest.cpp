#include "Link.h"
#include "device_protocol/TcpDeviceConnectionManager.h"
#include "support/Inbox.h"

#include <gmock/gmock.h>

namespace
{
using namespace kavriio;
using namespace std::chrono_literals;

TEST(KeepAlive, ReportsAPeerOnlyOnceItStopsAnswering)
{
    test::Inbox<int> reports;
    Link link;
    link.connection.watch(
        link.dispatcher, [&] { reports.add(1); }, 800ms);
    TcpDeviceConnectionManager().watchConnection(link.dispatcher, [&] { reports.add(2); });

    const auto ping = envelopeOf(Ping());
    ASSERT_EQ(link.peer.read(ping.size()), ping);
    link.peer.write(envelopeOf(Pong()));
    ASSERT_EQ(link.peer.read(ping.size()), ping);
    EXPECT_THAT(reports.get(), testing::IsEmpty());

    ASSERT_EQ(link.peer.read(ping.size()), ping);
    EXPECT_THAT(reports.get(), testing::ElementsAre(1, 2));
}

TEST(KeepAlive, GoesOnReportingAPeerThatHasClosed)
{
    test::Inbox<int> reports;
    Link link;
    link.peer.close();
    link.connection.watch(
        link.dispatcher, [&] { reports.add(1); }, 20ms);
    EXPECT_GE(reports.await(2).size(), 2u);
}

} // namespace
