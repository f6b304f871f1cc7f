/*
 * Tests the text side of SSDP without a network: the search request is composed to the exact byte,
 * and received datagrams are turned into notifications or rejected.
 */
#include "discovery/Ssdp.h"

#include <gmock/gmock.h>

namespace
{

using namespace upnp;

TEST(Ssdp, ComposesTheSearchThatDevicesExpect)
{
    const std::string start = "M-SEARCH * HTTP/1.1\r\nHOST:239.255.255.250:1900\r\nMAN:\"ssdp:discover\"\r\nMX:4\r\n";
    EXPECT_EQ(composeSearch("upnp:rootdevice", ""), start + "ST:upnp:rootdevice\r\n\r\n");
    // A USER-AGENT line appears only when the agent text is not empty, as the case before shows.
    EXPECT_EQ(composeSearch("x", "me"), start + "ST:x\r\nUSER-AGENT: me\r\n\r\n");
}

TEST(Ssdp, ReadsNotifications)
{
    using enum NotificationType;
    // Header names ignore case, values lose surrounding blanks, and bare line feeds are accepted.
    // The first LOCATION wins, and ST takes precedence over NT, making a Response. An empty USN is
    // allowed but a missing USN or LOCATION is not, and a last line without its line end does not
    // count.
    const std::pair<const char*, std::optional<Notification>> cases[] = {
        {"HTTP/1.1 200 OK\r\nlocation : http://A:1/b \r\nUsn:u\r\nST: s\r\n\r\n",
         {{Response, "http://A:1/b", "u", "s"}}},
        {"LOCATION:l\nUSN:u\nNT:n\nNTS:ssdp:alive\n", {{Alive, "l", "u", "n"}}},
        {"LOCATION:l\nUSN:u\nNT:n\nNTS:ssdp:byebye\n", {{ByeBye, "l", "u", "n"}}},
        {"LOCATION:l\nUSN:u\nNT:n\nNTS:ssdp:update\n", {{Update, "l", "u", "n"}}},
        {"LOCATION:first\nLOCATION:second\nUSN: \nNT:n\nST:s\nNTS:SSDP:ALIVE\n", {{Response, "first", "", "s"}}},
        {"USN:u\nST:s\n", {}},
        {"LOCATION:l\nST:s\n", {}},
        {"LOCATION:l\nUSN:u\nST:unterminated", {}}};

    for (const auto& [datagram, expected] : cases)
        EXPECT_EQ(parseNotification(datagram), expected) << datagram;
}

} // namespace
