#include "DriverSuite.h"

#include "device_drivers/DeviceSearch.h"
#include "device_drivers/PluginImpl.h"

namespace test
{
namespace
{

using testing::HasSubstr;
using testing::UnorderedElementsAre;
using virtual_device::Protocol;
using virtual_device::VirtualDevice;

struct PluginTest : testing::Test
{
    std::vector<std::string> scan()
    {
        const bool foundAny = plugin.scanForDevices();
        std::vector<std::string> names;
        for (tonvale_io::Device* device = nullptr; plugin.getDevice(static_cast<unsigned>(names.size()), &device);)
            names.emplace_back(device->getName());
        EXPECT_EQ(foundAny, !names.empty());
        return names;
    }

    std::shared_ptr<juce::PropertySet> settings = std::make_shared<juce::PropertySet>();
    PluginImpl plugin{settings};
};

TEST_F(PluginTest, FindsEveryKindOfDeviceBySearchAndByAddress)
{
    const VirtualDevice devices[] = {VirtualDevice({.protocol = Protocol::tcp, .name = "Attic"}),
                                     VirtualDevice({.protocol = Protocol::rpc, .name = "Barn"}),
                                     VirtualDevice({.protocol = Protocol::oldRpc, .name = "Cellar"})};
    const auto finds = [&](auto matcher) { return runUntil([&] { return testing::Value(scan(), matcher); }); };

    device_settings::searchWindowMs.set(1000, *settings);
    EXPECT_TRUE(finds(UnorderedElementsAre(HasSubstr("Attic"), HasSubstr("Barn"), HasSubstr("Cellar"))));
    device_settings::disableOldVersion.set(true, *settings);
    EXPECT_TRUE(finds(UnorderedElementsAre(HasSubstr("Barn"), HasSubstr("Cellar"))));

    for (const auto& device : devices)
    {
        device.writeAddressTo(*settings);
        EXPECT_TRUE(finds(UnorderedElementsAre(HasSubstr(device.processor.options.name))));
    }

    device_settings::apiVersion.set("3", *settings);
    EXPECT_THAT(scan(), testing::IsEmpty());
}

TEST_F(PluginTest, ReadsTheConfiguredAddress)
{
    const auto read = [&](bool enabled, const char* address, const char* version)
    {
        device_settings::enableIpOverride.set(enabled, *settings);
        device_settings::deviceAddress.set(address, *settings);
        device_settings::apiVersion.set(version, *settings);
        const auto record = kavri::drivers::findConfiguredDevice(*settings);
        return record ? record->host + " " + std::to_string(record->port) : "search";
    };

    EXPECT_EQ(read(true, "TCP:fe80::1:5000", "1"), "fe80::1 5000");
    EXPECT_EQ(read(true, "TCP:host:none", "1"), "host 0");
    EXPECT_EQ(read(false, "TCP:host:5000", "1"), "search");
    EXPECT_EQ(read(true, "TCP:host:5000", ""), "search");
    EXPECT_EQ(read(true, "host:5000", "1"), "search");
    EXPECT_EQ(read(true, "TCP:host", "1"), "search");
}

} // namespace
} // namespace test
