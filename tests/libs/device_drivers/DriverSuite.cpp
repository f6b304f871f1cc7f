/*
 * Holds the tests that run for each DriverCase. SetUp() starts a virtual device with six outputs
 * and connects a driver to it; a test then acts through device() and checks the result in
 * processor(), the device's own state, or the other way round. Faults injected into the unit make
 * single steps of the protocol go wrong. Results that depend on the device's or the driver's
 * threads are polled with runUntil().
 */
#include "DriverSuite.h"

#include "filter_sets/KeyValuePairs.h"
#include "filter_sets/dual_rate/FftConvolve.h"
#include "support/TemporaryFolder.h"
#include "toolbox/LogSweep.h"

#include <future>
#include <list>

namespace test
{

void DriverTest::SetUp()
{
    auto options = GetParam().options;
    options.outputs = outputs;
    startDevice(options);
    ASSERT_NO_FATAL_FAILURE(connect());
}

void DriverTest::connect()
{
    // The old session is closed before a new one opens, so a test can call this again to see what
    // a fresh driver learns from the device. A failed assertion only leaves this function, which
    // is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    session.reset();
    session = GetParam().open(unit->port(), settings);
    ASSERT_NE(session, nullptr);
}

namespace
{

using testing::HasSubstr;
using tonvale_io::Device;

constexpr auto sweep = Device::Stimulus_kSineLogSweep;
constexpr auto noise = Device::Stimulus_kNoise;

/** An hour, as a level check asks for it. */
const std::vector<unsigned> endlessTurns(3600, 0);

std::vector<int> channelsOf(tonvale_io::FilterSet& set)
{
    std::vector<int> channels;
    // The number of filters found so far is the next index to ask for, and the first index that is
    // refused ends the loop.
    for (tonvale_io::Filter* filter = nullptr; set.getFilter(static_cast<unsigned>(channels.size()), &filter);)
        channels.push_back(filter->getChannel());
    return channels;
}

/** As a measurement makes it from the device's description. */
Samples sweepDescribedBy(const char* description)
{
    // The rate is fixed at 48000 below, so the description must have been queried for that rate.
    const auto values = parseKeyValuePairs(description);
    kavritoolbox::Vector<float> samples;
    EXPECT_EQ(kavritoolbox::generateLogSweep(samples, values["Length"].getIntValue(), values["Silence"].getIntValue(),
                                             48000, values["StartFreq"].getDoubleValue(),
                                             values["EndFreq"].getDoubleValue(),
                                             values["FadeOutTailHz"].getDoubleValue()),
              ERR_CODE::OK);
    return {samples.begin(), samples.end()};
}

std::size_t bestOffset(const Samples& recording, const Samples& expected)
{
    // Convolving with the reversed signal is a correlation whose peak lies expected.size() - 1 too
    // late. A signal of 10 samples that starts at 100 peaks at 109, and 109 - 9 = 100. A peak
    // before that point wraps to a huge offset, which errorDb() cuts to the recording's length.
    const auto correlation = kavri::topology::fftConvolve(recording, Samples(expected.rbegin(), expected.rend()));
    return std::ranges::max_element(correlation) - correlation.begin() - (expected.size() - 1);
}

TEST_P(DriverTest, DescribesTheDevice)
{
    EXPECT_THAT(device().getName(), HasSubstr("Virtual device"));
    EXPECT_EQ(device().getCapabilities(),
              Device::Capability_kNetwork | Device::Capability_kVolume | Device::Capability_kCapture);
    EXPECT_EQ(device().getNumSlots(), 4u);
    EXPECT_EQ(device().getDefaultSampleRate(), 48000u);

    std::vector<unsigned> rates;
    for (unsigned rate = 0; device().getSampleRate(static_cast<unsigned>(rates.size()), &rate);)
        rates.push_back(rate);
    EXPECT_THAT(rates, testing::ElementsAre(44100, 48000, 96000));

    tonvale_io::TextBuffer text;
    EXPECT_EQ(device().getNumOutputChannels(), outputs);
    // The outputs count from 0 to 5, so 6 is the first index out of range.
    EXPECT_EQ(device().getOutputChannelName(outputs, text.data(), text.size()), Result_kIndexOutOfRange);
    EXPECT_EQ(device().getOutputChannelName(3, text.data(), text.size()), Result_kOk);
    EXPECT_THAT(text.c_str(), HasSubstr("Subwoofer"));
    EXPECT_EQ(device().getSerialNumber(text.data(), text.size()), Result_kOk);
    EXPECT_STREQ(text.c_str(), virtual_device::serialNumber);

    EXPECT_EQ(device().getTopologyInformation("FIIR", 96000, text.data(), text.size()), Result_kOk);
    EXPECT_THAT(text.c_str(), HasSubstr("NbrOfFIRTaps=2000;NbrOfIIRSections=30"));
    EXPECT_EQ(device().getTopologyInformation("FIIR", 96000, text.data(), 10), Result_kBufferTooSmall);
    EXPECT_EQ(device().getTopologyInformation("Other", 48000, text.data(), text.size()), Result_kTopologyNotSupported);

    EXPECT_EQ(device().getTopologyInformation(nullptr, 48000, text.data(), text.size()), Result_kParameterNull);
    EXPECT_EQ(device().getTopologyInformation("FIIR", 48000, nullptr, 8), Result_kParameterNull);
    // These two calls only have to return; their results are not checked.
    device().getOutputChannelName(0, nullptr, 8);
    device().getSerialNumber(nullptr, 8);
}

TEST_P(DriverTest, ControlsReachTheDevice)
{
    EXPECT_TRUE(device().setMasterVolume(0.75f));
    EXPECT_DOUBLE_EQ(processor().getVolumeDb(), -20);
    tonvale_io::TextBuffer text;
    EXPECT_FLOAT_EQ(device().getMasterVolume(text.data(), text.size()), 0.75f);
    EXPECT_STREQ(text.c_str(), "-20.0 dB");

    EXPECT_EQ(device().getMaxChannelAttenuation(), 60);
    EXPECT_TRUE(device().setChannelAttenuation(2, 7.5f));
    EXPECT_NEAR(processor().getAttenuationDb(2), 7.5, 1e-4);
    EXPECT_NEAR(device().getChannelAttenuation(2), 7.5, 1e-4);
    EXPECT_EQ(device().getChannelAttenuation(1), 0);

    // Both states are set in turn, so the check can't pass on the initial state alone, and the
    // device is left filtering.
    for (const bool enabled : {false, true})
    {
        device().setFilteringState(enabled);
        EXPECT_EQ(processor().isFiltering(), enabled);
        EXPECT_EQ(device().getFilteringState(), enabled);
    }

    EXPECT_TRUE(device().setActiveSlot(3));
    // The refused slot 4 must leave slot 3 active, on the device as well as in the driver.
    EXPECT_FALSE(device().setActiveSlot(4));
    EXPECT_EQ(processor().getActiveSlot(), 3u);
    EXPECT_EQ(device().getActiveSlot(), 3u);
}

TEST_P(DriverTest, SweepsComeBackThroughTheRoomFromTheMappedOutputs)
{
    tonvale_io::TextBuffer description;
    ASSERT_EQ(device().queryStimulus(sweep, 48000, description.data(), description.size()), Result_kOk);
    const auto signal = sweepDescribedBy(description.c_str());

    const float gain = 2 * juce::Decibels::decibelsToGain<float>(virtual_device::Processor::defaultVolumeDb);
    Samples expected(2 * signal.size());
    // Channel 0 is mapped to output 4 and channel 1 to output 1. Playing the channels {1, 0} is
    // therefore heard from output 1 first and then from output 4. Each turn lasts as long as the
    // signal with its silence, and what the room adds beyond that is left out.
    for (std::size_t turn = 0; const unsigned output : {1, 4})
    {
        const auto arrival = kavri::topology::fftConvolve(signal, processor().room.response(0, output, 48000));
        for (std::size_t i = 0; i < signal.size(); ++i)
            expected[turn * signal.size() + i] = gain * arrival[i];
        ++turn;
    }

    ASSERT_EQ(start({4, 1}, &recorder), Result_kOk);
    ASSERT_EQ(play(sweep, {1, 0}), Result_kOk);
    ASSERT_TRUE(runUntil([&] { return !device().isStimulusPlaying(); }));
    EXPECT_EQ(processor().getPosition(), 1u);

    // The last blocks may arrive after the stimulus has ended, so this is polled. The start of the
    // recording is unknown and has to be found by correlation; the size check keeps short
    // recordings out of it.
    const auto isRecorded = [&]
    {
        const auto recording = recorder.samples();
        return recording.size() > expected.size() &&
               errorDb(recording, expected, bestOffset(recording, expected)) < -90;
    };
    EXPECT_TRUE(runUntil(isRecorded));
    EXPECT_TRUE(device().stop());
    EXPECT_GT(recorder.blockSize, 0u);
    EXPECT_EQ(lastError(), "");

    // After stop() no block may arrive, so the length must stand still for 60 milliseconds.
    const auto length = recorder.samples().size();
    runFor(std::chrono::milliseconds(60));
    EXPECT_EQ(recorder.samples().size(), length);
}

TEST_P(DriverTest, AStimulusIsReplacedAndStopped)
{
    auto options = GetParam().options;
    options.outputs = outputs;
    // At speed 1 instead of 20, the 3600 turns can't run out during the test.
    startDevice(options, 1);
    ASSERT_NO_FATAL_FAILURE(connect());

    EXPECT_EQ(start({0}, nullptr, 88200), Result_kSamplerateNotSupported);
    ASSERT_EQ(start({2}, nullptr, 96000), Result_kOk);
    // Only one output was mapped by start(), so channel 0 is the only valid one.
    EXPECT_EQ(play(noise, {1}), Result_kIndexOutOfRange);

    const auto begin = [&](Device::EStimulus kind)
    {
        EXPECT_EQ(play(kind, endlessTurns), Result_kOk);
        EXPECT_TRUE(device().isStimulusPlaying());
        // The driver's own flag is set as soon as play() returns; progress below 1 shows that the
        // device is playing too.
        EXPECT_TRUE(runUntil([&] { return processor().getProgress() < 1; }));
    };
    begin(noise);
    // The sweep starts while the noise is still playing, so it has to replace it without a stop in
    // between.
    begin(sweep);
    EXPECT_TRUE(device().isStimulusPlaying());
    EXPECT_EQ(processor().getSampleRate(), 96000);

    device().stopStimulus();
    EXPECT_FALSE(device().isStimulusPlaying());
    EXPECT_TRUE(runUntil([&] { return processor().getProgress() == 1; }));
    EXPECT_EQ(processor().getPosition(), 0u);
    EXPECT_EQ(lastError(), "");
}

TEST_P(DriverTest, EveryChannelGetsItsOwnFilter)
{
    const TemporaryFolder dumps;
    // The folder "inner" does not exist yet, so the driver has to create it.
    device_settings::dumpPath.set((dumps / "inner").getFullPathName(), settings);
    const auto document = filterDocument(2);
    ASSERT_EQ(load(0, document), Result_kOk) << lastError();
    EXPECT_EQ((dumps / "inner/filter.xml").loadFileAsString(), juce::String(document).replace("\n", "\r\n"));
    // The count is not recursive: "inner" must be the only entry, with nothing dumped beside it.
    EXPECT_EQ(dumps.folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
    device_settings::dumpPath.remove(settings);

    ProgressLog progress;
    ASSERT_EQ(load(2, filterDocument(outputs), &progress), Result_kOk) << lastError();
    EXPECT_TRUE(std::ranges::is_sorted(progress.fractions));
    EXPECT_GT(progress.fractions.back(), 0.9f);
    EXPECT_THAT(channelsOf(*setIn(2)), testing::ElementsAre(0, 1, 2, 3, 4, 5));

    const auto slot = processor().getSlot(2);
    EXPECT_EQ(slot.name, "Küche");
    // Each channel is compared with its own filter at each rate. The topology's latency is skipped
    // first, or a correct filter would fail for being late.
    for (const int rate : virtual_device::sampleRates)
        for (unsigned channel = 0; channel < outputs; ++channel)
            EXPECT_LT(errorDb(slot.response(channel, rate), expectedResponse(channel, rate), GetParam().filterLatency),
                      filterToleranceDb)
                << "channel " << channel << " at " << rate;
}

TEST_P(DriverTest, AnOccupiedSlotIsKeptUntilItsSetIsDiscarded)
{
    const auto document = filterDocument(2);
    ASSERT_EQ(load(1, document), Result_kOk);
    EXPECT_EQ(load(1, document), Result_kChannelOverlap);
    // The device has slots 0 to 3, so 8 does not exist.
    EXPECT_EQ(load(8, document), Result_kFailed);
    EXPECT_EQ(load(0, "<Kavri"), Result_kParsingFailed);

    // A new session has no memory of the load, so it must learn from the device that slot 1 is
    // occupied.
    ASSERT_NO_FATAL_FAILURE(connect());
    EXPECT_EQ(load(1, document), Result_kChannelOverlap);
    EXPECT_EQ(setIn(0), nullptr);
    auto* set = setIn(1);
    ASSERT_NE(set, nullptr);
    EXPECT_STREQ(set->getName(), "Küche");
    // The document had two channels, but a set read back from the device has a filter for each of
    // the six outputs.
    EXPECT_EQ(channelsOf(*set).size(), outputs);

    // Only the next discard is refused. The set must stay valid, under the same pointer, for the
    // second attempt below.
    unit->faults.inject(Step::discard, Fault::refuse, 0, 1);
    EXPECT_FALSE(device().discardFilterSet(set));
    EXPECT_EQ(setIn(1), set);
    EXPECT_FALSE(device().discardFilterSet(nullptr));

    EXPECT_TRUE(device().discardFilterSetWithProgress(set, nullptr));
    EXPECT_FALSE(processor().getSlot(1).isOccupied());
    EXPECT_EQ(setIn(1), nullptr);
    EXPECT_EQ(load(1, document), Result_kOk);
}

TEST_P(DriverTest, ALoadThatIsCancelledOrRefusedLeavesNoSet)
{
    const auto document = filterDocument(2);
    ProgressLog progress;
    // setProgress() returns false from 0.01 on, so the first report of at least one percent
    // cancels the load.
    progress.cancelFrom = 0.01f;
    EXPECT_EQ(load(0, document, &progress), Result_kFailed);
    EXPECT_EQ(lastError(), "interrupted");
    // Reading the error clears it, so the second call finds nothing.
    EXPECT_EQ(lastError(), "");

    // Seven channels are one more than the device has outputs.
    EXPECT_EQ(load(0, filterDocument(outputs + 1)), Result_kFailed);
    EXPECT_NE(lastError(), "");

    // The refusals below last until they are cleared, so the number of retries is kept low.
    device_settings::chunkRetries.set(1, settings);
    for (const auto step : {Step::beginLoad, Step::loadChannel, Step::loadData})
    {
        unit->faults.inject(step, Fault::refuse);
        EXPECT_EQ(load(0, document), Result_kFailed);
        EXPECT_EQ(lastError(), virtual_device::refusalText);
        unit->faults.clear();
    }
    EXPECT_EQ(setIn(0), nullptr);
    EXPECT_FALSE(processor().getSlot(0).isOccupied());
}

TEST_P(DriverTest, ADeviceThatFailsGivesAnErrorText)
{
    // Runs the calls that lead to the given step. The two capture steps need start() and then
    // play(), and a failed start() is itself the result; the other steps all belong to a load.
    const auto runUpTo = [](Step step, DriverRig& rig)
    {
        if (step != Step::startCapture && step != Step::playStimulus)
            return rig.load(0, filterDocument(1));
        const auto started = rig.start({0}, &rig.recorder);
        return started == Result_kOk ? rig.play(sweep, {0}) : started;
    };

    // The time-outs add up to half a minute, so the cases wait side by side.
    std::list<DriverRig> rigs;
    // The futures are declared after the rigs and so destroyed before them. The destructor of a
    // future from std::async waits for its thread, so no check outlives its rig. The list keeps
    // the references to the rigs valid while it grows to 15 entries.
    std::vector<std::future<void>> cases;
    for (const auto fault : {Fault::stall, Fault::disconnect, Fault::nonsense})
        for (const auto step :
             {Step::startCapture, Step::playStimulus, Step::beginLoad, Step::loadChannel, Step::loadData})
        {
            auto& rig = rigs.emplace_back();
            rig.startDevice(GetParam().options);
            GetParam().shortenTimeouts(rig.settings);
            // With short time-outs a busy machine can fail to open the device, so opening is
            // repeated.
            ASSERT_TRUE(
                runUntil([&] { return (rig.session = GetParam().open(rig.unit->port(), rig.settings)) != nullptr; }));

            // The fault comes after opening, so that it hits the step under test.
            rig.unit->faults.inject(step, fault);
            // Step and fault are copied because the loop moves on while the check runs; the rig
            // stays where it is.
            const auto check = [=, &rig]
            {
                SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at step " << int(step));
                EXPECT_EQ(runUpTo(step, rig), Result_kFailed);
                EXPECT_NE(rig.lastError(), "");
                // A time-out in an earlier step would also give kFailed and a text, so the count
                // proves that the faulty step was reached.
                EXPECT_GT(rig.unit->faults.count(step), 0) << "an earlier step failed instead";
            };
            cases.push_back(std::async(std::launch::async, check));
        }
}

TEST_P(DriverTest, ADeviceThatDoesNotDescribeItselfIsNotOpened)
{
    for (const auto fault : {Fault::refuse, Fault::stall, Fault::nonsense, Fault::disconnect})
    {
        GetParam().shortenTimeouts(settings);
        unit->faults.inject(Step::describe, fault);
        // This opens the device directly, since connect() asserts that there is a session and here
        // there must be none.
        EXPECT_EQ(GetParam().open(unit->port(), settings), nullptr) << int(fault);
    }
}

} // namespace
} // namespace test
