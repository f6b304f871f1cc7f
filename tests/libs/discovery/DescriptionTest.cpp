/*
 * Tests the parsing of UPnP device descriptions and of the locations they are fetched from. Small
 * XML fragments are combined into documents and read with three fixed namespaces, giving either a
 * device or an exception whose message tells the reason. The cases cover which of three ways to
 * state a port takes precedence, and which names go with it. Locations are split into host, port
 * and path, or yield nothing.
 */
#include "discovery/Description.h"

#include <gmock/gmock.h>

namespace
{

using namespace upnp;
using namespace testing;

// Holds no model, so a case can show where the model name comes from, or that it stays empty.
const std::string names = "<friendlyName>Den</friendlyName><manufacturer>Maker</manufacturer>";
// The leading blank and the trailing word are tolerated: the value is read as 65535.
const std::string endpointPort = "<X_PORT xmlns='v2'> 65535 tcp</X_PORT>";

KavriIODevice read(const std::string& content)
{
    // The list gives the namespaces of the version 1 port, the version 2 port and the features
    // element, in that order.
    return readDescription("<root xmlns='upnp'><device>" + content + "</device></root>", {"v1", "v2", "features"}, "");
}

std::string features(const std::string& text)
{
    return "<x_features xmlns='features'>" + text + "</x_features>";
}

TEST(Description, DecidesByTheFirstFormThatFits)
{
    const std::string model = "<modelNumber>7</modelNumber>";
    const std::string embedded =
        "<list><device><friendlyName>Inner</friendlyName><modelName>M</modelName></device></list>";
    // A v1 port beats the features, giving 7000 and not 1, and brings dummy names. Features beat a
    // v2 port, giving 50001 and not 65535. With the v2 port alone the API version is 2, and the
    // model is the device's own modelNumber if there is one, else the M of the embedded device.
    // The friendly name stays Den even when the embedded device comes first.
    const std::pair<std::string, std::tuple<const char*, const char*, int, int>> cases[] = {
        {names + features("KavriIO-1") + "<X_port xmlns='v1'>7000</X_port>", {"dummy", "dummy", 7000, 1}},
        {names + endpointPort + features("kavriio-50001") + embedded, {"Den", "", 50001, 1}},
        {embedded + names + endpointPort, {"Den", "M", 65535, 2}},
        {names + model + endpointPort + embedded, {"Den", "7", 65535, 2}}};

    for (const auto& [content, expected] : cases)
    {
        const auto device = read(content);
        EXPECT_EQ(std::tie(device.friendlyName, device.modelName, device.port, device.apiVersion), expected) << content;
    }
}

TEST(Description, SaysWhyADocumentIsRefused)
{
    // Element and namespace names must match in case, and a prefixed p:X_port does not count
    // although p is bound to v1. The number after KavriIO- must be present, end the text and fit a
    // port; 500,000 digits are reported as malformed too. The last two reasons are the names of
    // the standard conversion functions, which those put into their exceptions.
    const std::pair<std::string, const char*> cases[] = {
        {names, "not a kavriio endpoint device"},
        {names + "<p:X_port xmlns:p='v1'>1</p:X_port><X_port>1</X_port><X_port xmlns='V2'>1</X_port>",
         "not a kavriio endpoint device"},
        {"<FriendlyName>Den</FriendlyName><manufacturer>Maker</manufacturer>" + endpointPort,
         "device friendlyName, manufacturer or modelName not found"},
        {names + features("KavriIO-"), "X_Features value malformed"},
        {names + features("KavriIO-1,Other"), "X_Features value malformed"},
        {names + features("KavriIO-70000"), "X_Features value malformed"},
        {names + features("KavriIO-" + std::string(500'000, '9')), "X_Features value malformed"},
        {"<X_port xmlns='v1'>70000</X_port>", "port out of range"},
        {names + "<X_port xmlns='v2'>0</X_port>", "port out of range"},
        {names + "<X_port xmlns='v2'>none</X_port>", "stoll"},
        {names + endpointPort + "<iconList><icon><height>1</height></icon></iconList>", "stoi"}};

    // Cuts the printed document to 200 characters because one case is half a million long.
    for (const auto& [content, reason] : cases)
        EXPECT_THAT([&] { read(content); }, ThrowsMessage<std::exception>(HasSubstr(reason))) << content.substr(0, 200);
}

TEST(Location, IsAnHttpAddressWithAPort)
{
    using utility::URLDetails;
    // The scheme is matched without regard to case, and the colon in the path is not mistaken for
    // the one before the port.
    EXPECT_EQ(utility::parseLocation("HTTP://10.0.0.5:49152/a:b"), (URLDetails{"10.0.0.5", 49152, "/a:b"}));
    EXPECT_EQ(utility::parseLocation("192.168.1.30:80"), (URLDetails{"192.168.1.30", 80, ""}));

    // The host must be four numbers, not a name, and the port must be given and lie between 1 and
    // 65535. A carriage return in the path is refused as well.
    for (const auto* location :
         {"", "file:///etc/passwd", "https://1.2.3.4:443/", "http://den:80/", "http://1.2.3.4/a", "1.2.3:80",
          "1..3.4:80", "1.2.3.4::80", "1.2.3.4:0", "1.2.3.4:70000", "1.2.3.4:80/a\rX: y"})
        EXPECT_EQ(utility::parseLocation(location), std::nullopt) << location;
}

} // namespace
