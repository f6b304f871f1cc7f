#include "device_api/TextBuffer.h"
#include "plugin_host/PluginHost.h"
#include "support/Inbox.h"
#include "support/RawSocket.h"
#include "transport/TcpConnection.h"
#include "transport/plugin_device/TonvalePlugin.h"

#include <gmock/gmock.h>

namespace
{
using namespace kavri;
using namespace tonvale_io;
using plugin_host::PluginHost;
using testing::ElementsAre;

std::vector<std::string> scanNames(TonvalePlugin& plugin)
{
    EXPECT_TRUE(plugin.scanForDevices());
    std::vector<std::string> names;
    Device* device = nullptr;
    // The number of names so far is also the next index, and the loop ends at the first index that
    // getDevice() refuses.
    while (plugin.getDevice(static_cast<unsigned>(names.size()), &device))
        names.emplace_back(device->getName());
    return names;
}

/** A device on a stand-in host, without the second that a scan takes. */
struct Rig
{
    struct Played
    {
        int output;
        std::vector<float> samples;
    };

    explicit Rig(int sampleRate = 48000, int channels = 4)
    {
        plugin_host::HostOptions options;
        options.sampleRate = sampleRate;
        options.numOutputChannels = channels;
        options.speed = 0.01;
        // The callback keeps a pointer to this Rig, so a Rig must stay where it was built. It
        // copies the samples, which the test reads after the callback has returned.
        options.loudspeakers = [this](int output, auto samples) {
            played.add({output, {samples.begin(), samples.end()}});
        };
        host.emplace(options);
        connection.connectToSocket("127.0.0.1", host->getPort(), 10'000);
        device.emplace(connection);
    }

    // The order of the members matters: they are destroyed from the bottom up, so the device goes
    // before the connection it refers to, and the host goes before the inbox that its callback
    // fills.
    test::Inbox<Played> played;
    std::optional<PluginHost> host;
    ipc::TcpConnection connection;
    std::optional<TonvalePluginDevice> device;
};

TEST(TonvalePlugin, FindsHostsByBroadcastAndForgetsThemAtTheNextScan)
{
    plugin_host::HostOptions options;
    options.name = "Second";
    std::optional<PluginHost> first(std::in_place), second(options);
    TonvalePlugin plugin;
    EXPECT_THAT(scanNames(plugin), testing::UnorderedElementsAre("Stand-in Host", "Second"));

    // The host is gone but the plugin has already listed it, so the second scan must start from an
    // empty list.
    first.reset();
    ASSERT_THAT(scanNames(plugin), ElementsAre("Second"));

    Device* device = nullptr;
    plugin.getDevice(0, &device);
    EXPECT_EQ(device->getNumOutputChannels(), 2u);
    EXPECT_EQ(device->getDefaultSampleRate(), 48000u);
    EXPECT_EQ(device->getNumSlots(), 4u);
    EXPECT_EQ(device->getMaxChannelAttenuation(), 40.0f);
    EXPECT_TRUE(device->setChannelAttenuation(1, 6));
    EXPECT_EQ(device->getChannelAttenuation(1), 6.0f);

    // The selection is sent over the device's own connection and no reply is awaited here, so the
    // host's state has to be polled.
    sendHostSelection(dynamic_cast<TonvalePluginDevice&>(*device).getConnection(), true);
    EXPECT_TRUE(test::runUntil([&] { return second->isSelected(); }));
}

TEST(TonvalePlugin, ListsARepeatedAnswerOnceOnItsFirstWorkingEndpoint)
{
    test::Inbox<std::vector<ipc::Endpoint>> replyEndpoints;
    // Accepts connections but does nothing with them, so a device that connects here never learns
    // its capabilities.
    const ipc::TcpListener muteHost(0, {}, [](auto) {});
    ipc::UdpConnection udp(32774, juce::Thread::Priority::normal);
    const auto here = juce::IPAddress::local();
    // Nothing in this test listens on port 1, so the device has to move on to the second endpoint.
    const std::vector<ipc::Endpoint> endpoints{{here, 1}, {here, muteHost.getPort()}};

    const auto answer = [&](const pnp::QueryPlugAndPlay& query)
    {
        replyEndpoints.add(query.replyEndpoints);
        // One query gets three answers: a complete one, the same name and endpoints with an empty
        // address, and one with no content at all. Together they may yield only one device.
        for (const auto& event :
             {ipc::makeEvent<pnp::PlugAndPlayDevice>("A", here, endpoints),
              ipc::makeEvent<pnp::PlugAndPlayDevice>("A", juce::IPAddress(), endpoints), pnp::PlugAndPlayDevice()})
            udp.sendEvent(event, query.replyEndpoints.at(0));
    };
    const ipc::CallbackHandler<pnp::QueryPlugAndPlay> handler(udp, answer);

    TonvalePlugin plugin;
    // The device has the fallback name, not the A of the answer, because its name comes from the
    // capabilities, which this host never sends.
    EXPECT_THAT(scanNames(plugin), ElementsAre("Tonvale"));
    EXPECT_THAT(replyEndpoints.get(), ElementsAre(ElementsAre(ipc::Endpoint{juce::IPAddress("10.9.0.1"), 32775})));
}

TEST(TonvalePluginDevice, PlaysOnTheMappedOutputsInTurnAtTheirAttenuation)
{
    Rig rig;
    // Position 0 of the mapping is output 3 and position 1 is output 1. Index 4 is out of range
    // both as an output, since the host has 0 to 3, and as a position in the mapping of two.
    const unsigned mapping[] = {3, 1}, positions[] = {1, 0}, beyond[] = {4};
    const float samples[] = {1.0f, -0.5f};
    EXPECT_EQ(rig.device->start(48000, beyond, 1, nullptr), Result_kFailed);
    ASSERT_EQ(rig.device->start(48000, mapping, 2, nullptr), Result_kOk);
    EXPECT_FALSE(rig.device->setChannelAttenuation(4, 20));
    // Attenuation is set by output, not by position, so this affects position 0, which is mapped
    // to output 3.
    EXPECT_TRUE(rig.device->setChannelAttenuation(3, 20));
    EXPECT_EQ(rig.device->playGenericStimulus(samples, 2, beyond, 1, nullptr), Result_kFailed);
    ASSERT_EQ(rig.device->playGenericStimulus(samples, 2, positions, 2, nullptr), Result_kOk);

    using testing::FieldsAre, testing::FloatEq;
    ASSERT_TRUE(test::runUntil([&] { return !rig.device->isStimulusPlaying(); }));
    // Positions are played in the order given, so output 1 comes first and unchanged. On output 3
    // the 20 dB are a factor of 10^(-20 / 20) = 0.1, which turns 1.0 and -0.5 into 0.1 and -0.05.
    EXPECT_THAT(rig.played.get(), ElementsAre(FieldsAre(1, ElementsAre(1.0f, -0.5f)),
                                              FieldsAre(3, ElementsAre(FloatEq(0.1f), FloatEq(-0.05f)))));
}

TEST(TonvalePluginDevice, MakesNoiseAndASubwooferSweepThatPlayUntilStopped)
{
    const unsigned channel = 0;
    for (const auto& [kind, length] :
         {std::pair{Device::Stimulus_kNoise, 48000u}, {Device::Stimulus_kSubwooferLevelCalibration, 24000u}})
    {
        Rig rig;
        // No start() comes before this, so channel 0 must be playable without a mapping.
        ASSERT_EQ(rig.device->playStimulus(kind, &channel, 1, nullptr), Result_kOk);
        const auto samples = rig.played.await(1).at(0).samples;
        EXPECT_EQ(samples.size(), length);
        // The tolerance admits peaks from 0.4899 to 0.5001, so the signal must reach about half of
        // full scale in both directions without going noticeably beyond it.
        EXPECT_NEAR(std::ranges::max(samples), 0.495f, 0.0051f);
        EXPECT_NEAR(std::ranges::min(samples), -0.495f, 0.0051f);

        // One full pass has already arrived at the host, yet the stimulus still counts as playing:
        // it repeats until stopStimulus().
        EXPECT_TRUE(rig.device->isStimulusPlaying());
        rig.device->stopStimulus();
        EXPECT_FALSE(rig.device->isStimulusPlaying());
    }

    // At 32000 Hz both sweeps fail, each with its own result code. The message is read last
    // because it belongs to the most recent failure.
    Rig rig(32000);
    TextBuffer error;
    EXPECT_EQ(rig.device->playStimulus(Device::Stimulus_kSineLogSweep, &channel, 1, nullptr), Result_kFailed);
    EXPECT_EQ(rig.device->playStimulus(Device::Stimulus_kSubwooferLevelCalibration, &channel, 1, nullptr),
              Result_kOutOfMemory);
    EXPECT_EQ(rig.device->getLastErrorMessage(error.data(), error.size()), Result_kOk);
    EXPECT_STREQ(error.c_str(), "generateLogSweep failed");
}

TEST(TonvalePluginDevice, IgnoresAbsurdCapabilitiesAndNoticesThatItsHostHasGone)
{
    // A rate of 2000000000 or 100000 channels makes the device discard the capabilities, so it
    // reports no outputs and its fallback name. Each temporary Rig lives until the end of its
    // statement, long enough for the call.
    EXPECT_EQ(Rig(2'000'000'000).device->getNumOutputChannels(), 0u);
    EXPECT_STREQ(Rig(48000, 100'000).device->getName(), "Tonvale");

    Rig rig;
    EXPECT_TRUE(rig.device->isConnected());
    rig.host.reset();
    EXPECT_TRUE(test::runUntil([&] { return !rig.device->isConnected(); }));
    EXPECT_EQ(rig.device->start(48000, nullptr, 0, nullptr), Result_kFailed);
    // A call without samples gets kNotImplemented even though the host is gone, so this answer
    // does not depend on the connection.
    EXPECT_EQ(rig.device->playGenericStimulus(nullptr, 0, nullptr, 0, nullptr), Result_kNotImplemented);
}

TEST(TonvalePluginDevice, DescribesItsTopology)
{
    // Never connected: the topology is answered without a host.
    ipc::TcpConnection connection;
    const TonvalePluginDevice device(connection);
    const std::string expected = "NbrOfFIRTaps=920;NbrOfIIRSections=30";
    TextBuffer text;
    EXPECT_EQ(device.getTopologyInformation("fiir", 44100, text.data(), text.size()), Result_kOk);
    EXPECT_EQ(text.c_str(), expected);
    // The size given leaves no room for the terminating zero, so it is one byte too small. The two
    // spellings also show that the name is matched without regard to case.
    EXPECT_EQ(device.getTopologyInformation("FIIR", 44100, text.data(), expected.size()), Result_kBufferTooSmall);
    EXPECT_EQ(device.getTopologyInformation("FIR", 44100, text.data(), text.size()), Result_kTopologyNotSupported);
}

TEST(PluginHost, ServesOnAfterHostileClients)
{
    Rig rig;
    ipc::UdpConnection udp(-1, std::nullopt);
    for (int seed = 0; seed < 50; ++seed)
    {
        juce::MemoryOutputStream frame;
        frame.writeInt(static_cast<int>(0xF2B49E2C));
        // The frame promises 24 bytes, of which the id and target take 8. The random bytes that
        // follow number 0 to 49, so some clients leave in mid-frame while others send more than
        // the 16 still due.
        frame.writeInt(24);
        // Both events hold counts, so the random bytes are read as sizes as well as values.
        frame.writeInt(seed % 2 == 0 ? ipc::EventId<tonvale::PlayStimuli>::get()
                                     : ipc::EventId<tonvale::ChannelMapping>::get());
        frame.writeInt(0);

        test::RawSocket client(rig.host->getPort());
        client.write({static_cast<const char*>(frame.getData()), frame.getDataSize()});
        client.write(test::randomBytes(seed, seed));
        udp.sendDatagram(test::randomBytes(seed, seed), {juce::IPAddress::local(), 32774});
    }
    // This connection was opened before the others and must still get its answer.
    EXPECT_TRUE(rig.device->setChannelAttenuation(0, 3));
}

} // namespace
