#include "DriverSuite.h"

#include "device_drivers/tcp/TcpSession.h"
#include "device_protocol/kavriio.pb.h"

#include <future>

namespace test
{
namespace
{

using namespace kavriio;
using google::protobuf::Message;
using testing::ElementsAre;
using tonvale_io::Device;
using virtual_device::Protocol;
using virtual_device::Topology;

std::unique_ptr<DeviceSession> open(unsigned port, const juce::PropertySet& settings)
{
    return openKavriIODeviceSession("127.0.0.1", static_cast<int>(port), "Found", settings);
}

void shortenTimeouts(juce::PropertySet& settings)
{
    device_settings::boundedWaits.set(true, settings);
    constexpr std::chrono::milliseconds chunkTimeout{50};
    device_settings::chunkTimeoutMs.set(static_cast<int>(slowedDown(chunkTimeout).count()), settings);
}

INSTANTIATE_TEST_SUITE_P(Tcp, DriverTest,
                         testing::Values(DriverCase{"Fiir", {.protocol = Protocol::tcp}, open, shortenTimeouts}));

class TcpTest : public testing::Test, protected DriverRig
{
protected:
    ~TcpTest() override
    {
        session.reset();
        unit.reset();
    }

    /** Before the device is started. */
    template <typename Answer>
    void alter(std::function<void(Answer&)> change)
    {
        changes.push_back(
            [change](Message& message)
            {
                if (auto* answer = dynamic_cast<Answer*>(&message))
                    change(*answer);
            });
    }

    void startTcpDevice(Topology topology = Topology::fiir, unsigned outputs = 2)
    {
        const auto hook = [this](const Message& request, Message& answer)
        {
            const std::scoped_lock lock(mutex);
            requests.emplace_back(request.New())->CopyFrom(request);
            for (const auto& change : changes)
                change(answer);
        };
        startDevice({.protocol = Protocol::tcp, .topology = topology, .outputs = outputs, .tcpHook = hook});
    }

    bool connect() { return (session = open(unit->port(), settings)) != nullptr; }

    /** The messages of this type that the device has answered since the last call. */
    template <typename T>
    std::vector<T> take()
    {
        const std::scoped_lock lock(mutex);
        std::vector<T> found;
        for (const auto& request : std::exchange(requests, {}))
            if (const auto* message = dynamic_cast<const T*>(request.get()))
                found.push_back(*message);
        return found;
    }

    /** Two channels of a plain FIR at one rate. */
    void connectForBytes(unsigned totalBytes, std::optional<unsigned> messageLimit)
    {
        changes.clear();
        alter<ProtocolInfo>([=](auto& info)
                            { messageLimit ? info.set_messagelimit(*messageLimit) : info.clear_messagelimit(); });
        alter<TopologyInfo>(
            [=](auto& info)
            {
                info.mutable_topologies()->DeleteSubrange(1, 2);
                info.mutable_topologies(0)->set_information("NbrOfFIRTaps=" + std::to_string(totalBytes / 8));
            });
        startTcpDevice(Topology::fir);
        ASSERT_TRUE(connect());
    }

    std::mutex mutex;
    std::vector<std::function<void(Message&)>> changes;
    std::vector<std::unique_ptr<Message>> requests;
};

TEST_F(TcpTest, FiltersArriveOnTheirChannelsInEveryTopologyWhateverTheConfigurationsOrder)
{
    alter<Unit>(
        [](auto& description)
        {
            auto& configuration = *description.mutable_devices(0)->mutable_configurations(0);
            configuration.clear_channels();
            configuration.add_channels(3);
            configuration.add_channels(2);
        });

    for (const auto& [topology, latency] : {std::pair{Topology::fiir, 0}, std::pair{Topology::fir, 0},
                                            std::pair{Topology::drfir, 298}, std::pair{Topology::drfir2, 298}})
    {
        SCOPED_TRACE(int(topology));
        startTcpDevice(topology, 4);
        ASSERT_TRUE(connect());
        ASSERT_EQ(load(1, filterDocument(4)), Result_kOk) << lastError();

        const auto slot = processor().getSlot(1);
        EXPECT_EQ(slot.filters.size(), 2u);
        for (const int rate : virtual_device::sampleRates)
            for (const unsigned channel : {2, 3})
                EXPECT_LT(errorDb(slot.response(channel, rate), expectedResponse(channel, rate), latency),
                          filterToleranceDb);
    }
}

TEST_F(TcpTest, ChunksFitTheTotalAndTheMessageLimit)
{
    const struct
    {
        unsigned totalBytes;
        std::optional<unsigned> limit;
        std::size_t chunks, longestBytes;
    } cases[] = {{100'000, {}, 232, 432}, {100'000, 0, 98, 1024}, {10'000, 0, 20, 500}, {8, {}, 2, 4}};

    for (const auto& [totalBytes, limit, count, longestBytes] : cases)
    {
        ASSERT_NO_FATAL_FAILURE(connectForBytes(totalBytes, limit));
        ASSERT_EQ(load(0, filterDocument(2)), Result_kOk) << lastError();
        EXPECT_TRUE(processor().getSlot(0).isOccupied());

        const auto chunks = take<FilterDataChunk>();
        EXPECT_EQ(chunks.size(), count);
        EXPECT_EQ(std::ranges::max(chunks, {}, [](auto& chunk) { return chunk.data(0).size(); }).data(0).size(),
                  longestBytes);
    }

    ASSERT_NO_FATAL_FAILURE(connectForBytes(10'000, 24));
    EXPECT_EQ(load(0, filterDocument(2)), Result_kFailed);
    EXPECT_EQ(lastError(), "Message too long for the device");
}

TEST_F(TcpTest, AChunkIsTriedFiveTimes)
{
    startTcpDevice();
    ASSERT_TRUE(connect());
    unit->faults.inject(Step::loadData, Fault::refuse, 3, 2);
    ASSERT_EQ(load(0, filterDocument(2)), Result_kOk);
    EXPECT_LT(errorDb(processor().getSlot(0).response(0, 44100), expectedResponse(0, 44100)), -90);
    EXPECT_EQ(lastError(), "");

    shortenTimeouts(settings);
    ASSERT_TRUE(runUntil([&] { return connect(); }));
    const int before = unit->faults.count(Step::loadData);
    unit->faults.inject(Step::loadData, Fault::stall);
    EXPECT_EQ(load(1, filterDocument(2)), Result_kFailed);
    EXPECT_EQ(lastError(), "Filter data send failed, timeout");
    EXPECT_TRUE(runUntil([&] { return unit->faults.count(Step::loadData) - before == 5; }));
}

TEST_F(TcpTest, ACancellationInTheLastRateTakesTheSetOutOfItsSlotAgain)
{
    startTcpDevice();
    ASSERT_TRUE(connect());
    ProgressLog progress;
    progress.cancelFrom = 0.9f;
    EXPECT_EQ(load(3, filterDocument(2), &progress), Result_kFailed);
    EXPECT_EQ(take<DownloadCancelled>().at(0).slotindex(), 3u);
    EXPECT_FALSE(processor().getSlot(3).isOccupied());
}

TEST_F(TcpTest, OutputsWithoutEqAreLevelledWithTheOthers)
{
    alter<Unit>(
        [](auto& description)
        {
            description.mutable_devices(0)->mutable_outputchannels(0)->set_noeq(false);
            description.mutable_devices(0)->mutable_outputchannels(1)->set_noeq(true);
        });
    startTcpDevice();
    ASSERT_TRUE(connect());
    const auto document = juce::String(filterDocument(2)).replace("Delayms='1'", "MaxFilterGaindB='14'").toStdString();

    const auto gainsIn = [&](unsigned slot)
    {
        EXPECT_EQ(load(slot, document), Result_kOk);
        const auto channels = take<FilterChannel>();
        EXPECT_TRUE(!channels.at(0).noeq() && channels.at(1).noeq());
        return std::vector{channels[0].gain_db(), channels[1].gain_db()};
    };
    EXPECT_THAT(gainsIn(0), ElementsAre(0, -1));
    device_settings::noEqCompensateLimits.set("-10;10", settings);
    EXPECT_THAT(gainsIn(1), ElementsAre(10, -5));
    device_settings::noEqCompensateLimits.set("5", settings);
    EXPECT_THAT(gainsIn(2), ElementsAre(0, -1));
}

TEST_F(TcpTest, ASparseUnitIsUsedAsFarAsItGoes)
{
    alter<Unit>(
        [](auto& description)
        {
            description.set_capabilities(0);
            description.set_maxchannelattenuation_db(0);
            description.clear_serialnumber();
            auto& record = *description.mutable_devices(0);
            record.set_name("");
            record.clear_configurations();
            record.mutable_outputchannels(3)->set_channelindex(300);
            record.mutable_outputchannels(3)->set_noeq(true);
        });
    startTcpDevice(Topology::fir, 6);
    ASSERT_TRUE(connect());

    tonvale_io::TextBuffer text;
    EXPECT_STREQ(device().getName(), "Kavri|Virtual|Found");
    device().getOutputChannelName(3, text.data(), text.size());
    EXPECT_STREQ(text.c_str(), "Subwoofer#SUB#IDX2c#NOEQ");
    EXPECT_EQ(device().getSerialNumber(text.data(), text.size()), Result_kFailed);
    EXPECT_EQ(device().getTopologyInformation("FIR", 32000, text.data(), text.size()), Result_kSamplerateNotSupported);
    EXPECT_EQ(device().getTopologyInformation("fiir", 44100, text.data(), text.size()), Result_kOk);
    EXPECT_STREQ(text.c_str(), "NbrOfFIRTaps=918;NbrOfIIRSections=30");

    EXPECT_EQ(device().getDefaultSampleRate(), 48000u);
    EXPECT_EQ(device().getMasterVolume(nullptr, 0), -1);
    EXPECT_TRUE(device().setChannelAttenuation(0, 0));
    EXPECT_EQ(take<ChannelAttenuation>().at(0).attenuation(), 0);
    EXPECT_EQ(load(0, filterDocument(2)), Result_kFailed);
    EXPECT_EQ(lastError(), "No topology supported");

    alter<Unit>([](auto& description) { description.clear_devices(); });
    EXPECT_FALSE(connect());
}

TEST_F(TcpTest, StartAsksAgainForASweepThatWasNotDescribedAtItsRate)
{
    alter<StimulusInfo>(
        [first = true](auto& info) mutable
        {
            if (std::exchange(first, false))
                info.mutable_stimulusinformation()->DeleteSubrange(0, 1);
        });
    startTcpDevice();
    unit->faults.inject(Step::describe, Fault::refuse, 0, 1);
    ASSERT_TRUE(connect()) << "The protocol information is optional";
    const auto querySweep = [&] { return device().queryStimulus(Device::Stimulus_kSineLogSweep, 44100, nullptr, 0); };
    EXPECT_EQ(querySweep(), Result_kSamplerateNotSupported);

    unit->faults.inject(Step::describe, Fault::refuse, 0, 1);
    EXPECT_EQ(start({0}, &recorder, 44100), Result_kFailed);
    EXPECT_EQ(lastError(), virtual_device::refusalText);
    const auto recorded = recorder.samples().size();
    const int sent = unit->faults.count(Step::audio);
    ASSERT_TRUE(runUntil([&] { return unit->faults.count(Step::audio) > sent + 3; }));

    EXPECT_EQ(start({0}, nullptr, 44100), Result_kOk);
    EXPECT_EQ(querySweep(), Result_kOk);
    EXPECT_EQ(recorder.samples().size(), recorded);
}

TEST_F(TcpTest, ThreadsGetTheAnswersToTheirOwnRequests)
{
    constexpr int rounds = 200;
    startTcpDevice();
    ASSERT_TRUE(connect());
    ASSERT_EQ(start({0}, &recorder), Result_kOk);

    const auto countAccepted = [&](unsigned output)
    {
        int accepted = 0;
        for (int round = 0; round < rounds; ++round)
            accepted += device().setChannelAttenuation(output, 6) && device().getChannelAttenuation(output) > 5;
        return accepted;
    };
    auto withoutOutput = std::async(std::launch::async, countAccepted, 9);
    EXPECT_EQ(countAccepted(1), rounds);
    EXPECT_EQ(withoutOutput.get(), 0);
}

TEST_F(TcpTest, AnUnboundedWaitEndsWithTheConnection)
{
    startTcpDevice();
    ASSERT_TRUE(connect());
    unit->faults.inject(Step::stimulusState, Fault::disconnect);
    EXPECT_FALSE(device().isStimulusPlaying());
    EXPECT_EQ(lastError(), "Connection to the device lost");
}

} // namespace
} // namespace test
