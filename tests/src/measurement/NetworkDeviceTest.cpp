/*
 * Measures through a simulated network device, once for each protocol listed at the end. The
 * device plays the sweeps in its own room model and the measurement code turns the recordings into
 * a project. Filters are then designed, exported to a slot and read back from the device, so the
 * result is judged by what the device would really apply. The other tests cover bad levels, a stop
 * by the user and a lost connection.
 */
#include "Measuring.h"

#include "core/ApplicationFolders.h"
#include "dsp/jobs/FilterExportJob.h"
#include "fixtures/NetworkedDevice.h"

using namespace virtual_device;
using testing::HasSubstr;

namespace
{

struct ExportListener : juce::MessageListener
{
    void handleMessage(const juce::Message& message) override
    {
        const auto& outcome = dynamic_cast<const FilterExportMessage&>(message);
        // Joins the result number and the text, so a success without a text reads "0" and a
        // failure starts with its number.
        results.push_back(std::to_string(outcome.result) + outcome.text.toStdString());
    }

    std::vector<std::string> results;
};

class OnTheNetwork : public Measuring, public testing::WithParamInterface<Protocol>
{
protected:
    void start(Options options)
    {
        options.protocol = GetParam();
        options.announced = false;
        // The device must exist before the scan in connect can find it, and its volume is set
        // before anything is measured.
        device.emplace(options).processor.setVolumeDb(-12);
        connect(device->processor.outputs, CaptureManager::playbackDevice);
    }

    // The base class closes the devices too, but its destructor runs only after the simulated
    // device is gone. Closing them here ends the connections while the other side still answers.
    void TearDown() override { closeDevices(); }

    std::optional<test::NetworkedDevice> device;
};

} // namespace

TEST_P(OnTheNetwork, NinePositionsBecomeFiltersThatFlattenTheRoom)
{
    start({.speed = 20, .latencyMs = 30, .sweepSeconds = 1.5});
    // Stays in force for the design as well, since the setting returns to its old value only at
    // the end of the test.
    const test::ScopedSetting briefTail(settings::maxInitialDelayMs, 500);
    document->filterSampleRates = {44100, 48000, 96000};

    std::vector<test::Seat> room;
    for (unsigned position = 0; position < 9; ++position)
    {
        ASSERT_THAT(measure(position), testing::EndsWith("processed " + std::to_string(position))) << user.transcript();
        // The true responses at this position are kept, so that the filters are judged against the
        // room and not against the measurement.
        room.push_back({device->processor.room.response(position, 0, test::roomRate),
                        device->processor.room.response(position, 1, test::roomRate)});
    }
    ASSERT_TRUE(test::optimize()) << user.transcript();

    ExportListener listener;
    for (const bool overwrite : {false, false, true})
    {
        // The first export fills the empty slot 1, the second finds it occupied and is refused
        // with 7, and the third may overwrite it.
        DspJobManager::getInstance()->addJob(
            std::make_unique<FilterExportJob>(listener, "Room", 1, -1, audio.getCurrentDevice(), overwrite));
        test::waitForJobs();
    }
    EXPECT_THAT(listener.results, testing::ElementsAre("0", "7", "0"));

    // The filters are read back from the slot, so errors in the conversion and transfer count as
    // well.
    const auto slot = device->processor.getSlot(1);
    const test::Seat filters{slot.response(0, test::roomRate), slot.response(1, test::roomRate)};

    // Below this the left loudspeaker stands in a null that is deeper than a filter may boost.
    constexpr double lowHz = 90;
    const auto before = test::judge(room, {}, lowHz);
    const auto after = test::judge(room, filters, lowHz);
    EXPECT_GT(before.tonalErrorDb, 1);
    EXPECT_LT(after.tonalErrorDb, 0.45);
    EXPECT_LT(after.levelSpreadDb, 0.3);
    EXPECT_LT(after.arrivalSpreadMs, 0.05);
    EXPECT_LT(after.smearPercent, 10);
    EXPECT_TRUE(after.samePolarity);

    // A project with more channels than the device has outputs is refused before anything reaches the device.
    document->channels = 3;
    DspJobManager::getInstance()->addJob(
        std::make_unique<FilterExportJob>(listener, "Room", 0, -1, audio.getCurrentDevice(), true));
    test::waitForJobs();
    EXPECT_THAT(listener.results.back(),
                AllOf(testing::StartsWith("1Failed to load filter to the"), HasSubstr("supports only 2 channels")));
    // Slot 0 was empty before, so an upload that had begun would show here, even though
    // overwriting was allowed.
    EXPECT_FALSE(device->processor.getSlot(0).isOccupied());
}

TEST_P(OnTheNetwork, ABadLevelFailsThePositionAndSaysWhy)
{
    start({.speed = 20, .sweepSeconds = 1});
    const test::ScopedSetting dump(settings::wavDump, true);

    for (const auto& [volumeDb, reason] : {std::pair(-80, "level is too low"), std::pair(0, "clipped")})
    {
        device->processor.setVolumeDb(volumeDb);
        // The recording itself finishes; it is the processing that fails. The transcript is not
        // cleared between the rounds, but each looks for a different reason.
        EXPECT_EQ(measure(0), "started 0, finished 0, failed 0");
        EXPECT_THAT(user.transcript(), HasSubstr(reason));
    }
    EXPECT_TRUE(document->measurements.empty());
    // The dump must hold more than two sweeps of one second at four bytes a sample, so a file with
    // only a header does not pass.
    EXPECT_GT(getApplicationFolder(FolderType::Wav).getChildFile("Recording_0.wav").getSize(), 4 * 2 * test::roomRate);
}

TEST_P(OnTheNetwork, StopEndsTheSweepAndRestoresFiltering)
{
    // The long sweep leaves time to act while it plays.
    start({.sweepSeconds = 15});
    device->processor.setFiltering(true);

    ASSERT_TRUE(manager.startMeasurementSequence(0)) << user.transcript();
    // Progress below 1 shows that the device has started playing; filtering must be off by then,
    // or it would colour the measurement.
    ASSERT_TRUE(test::runUntil([&] { return device->processor.getProgress() < 1; }));
    EXPECT_FALSE(device->processor.isFiltering());

    manager.stopMeasurement();
    EXPECT_FALSE(manager.isMeasuring());
    test::waitForJobs();
    EXPECT_EQ(log.text, "started 0, stopped 0");
    // A stop by the user is not an error, so no message may appear.
    EXPECT_EQ(user.transcript(), "");
    // The device is told to stop and to filter again over the network, so both are awaited.
    EXPECT_TRUE(
        test::runUntil([&] { return device->processor.getProgress() == 1 && device->processor.isFiltering(); }));
}

TEST_P(OnTheNetwork, ADeviceLostInMidSweepStopsTheMeasurement)
{
    start({.sweepSeconds = 15});
    ASSERT_TRUE(manager.startMeasurementSequence(0)) << user.transcript();
    ASSERT_TRUE(test::runUntil([&] { return device->processor.getProgress() < 1; }));

    // The connection is cut at the next audio step, which is reached while the sweep is still
    // playing.
    device->faults.inject(Step::audio, Fault::disconnect);
    test::waitForJobs();
    // A lost device ends like a stop, with no "finished" or "failed", but the user is told the
    // reason.
    EXPECT_EQ(log.text, "started 0, stopped 0");
    EXPECT_THAT(user.transcript(), HasSubstr("Measurement failed: The playback device failed"));
    EXPECT_TRUE(document->measurements.empty());
}

INSTANTIATE_TEST_SUITE_P(, OnTheNetwork, testing::Values(Protocol::tcp, Protocol::rpc, Protocol::oldRpc));
