/*
 * Runs the levels and measurements pages against a simulated stereo processor, from the click on a
 * control to the state the device ends up in. The device is created and selected before the window
 * of the page fixture exists, so each test starts with a working output and microphone. Tests act
 * through the window and then poll, because signals and jobs go on while the test code runs.
 * Results are read from the row of marker states, the recorded prompts, the waveform's pixels and
 * the processor itself.
 */
#include "MeasurementsFixture.h"
#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "fixtures/NetworkedDevice.h"
#include "view/pages/levels/ChannelMapComponent.h"

namespace
{
/** A stereo processor on the network, selected together with its microphone. */
struct SelectedProcessor
{
    SelectedProcessor(double speed, double sweepSeconds)
        : device({.speed = speed, .sweepSeconds = sweepSeconds, .announced = false})
    {
        // The device member is already constructed here, so the rescan can find it. Index 0 refers
        // to the list which that rescan produced, so the selection has to follow it.
        auto& audio = *AudioManager::getInstance();
        audio.rescanDevices();
        audio.selectDevice(0);
        CaptureManager::getInstance()->setDeviceIndex(CaptureManager::playbackDevice);
    }

    test::NetworkedDevice device;
};

// The order of the bases matters: the processor is constructed and selected first, and it is
// destroyed only after the page fixture has gone.
struct VirtualDeviceTest : SelectedProcessor, MeasurementsFixture
{
    explicit VirtualDeviceTest(double speed = 10, double sweepSeconds = 1) : SelectedProcessor(speed, sweepSeconds) {}

    juce::Button& startStop() { return window.button("StartStop"); }
    WaveFormComponent& waveform() { return test::widget<WaveFormComponent>(window); }

    // Also waits for the jobs when the state was not reached, so a failed expectation does not
    // leave a job running into the next step. The result is the one from before that wait.
    [[nodiscard]] bool reaches(const std::string& expected)
    {
        const bool reached = test::runUntil([&] { return states() == expected; });
        test::waitForJobs();
        return reached;
    }

    /** Sooner than any signal here would end by itself. */
    [[nodiscard]] bool fallsSilent()
    {
        // A progress of 1 stands for no signal playing. The slow device sweeps for 20 seconds, so
        // reaching 1 within 15 means that something stopped it.
        return test::runUntil([&] { return processor.getProgress() == 1; }, std::chrono::seconds(15));
    }

    virtual_device::Processor& processor = device.processor;
};

/** Its measurement lasts long enough to be watched. */
struct SlowDeviceTest : VirtualDeviceTest
{
    SlowDeviceTest() : VirtualDeviceTest(1, 20) {}
};
} // namespace

TEST_F(VirtualDeviceTest, ARowsSignalIsHeardThroughItsLoudspeakerAndTheControlsReachTheDevice)
{
    window.goTo(PageKind::levels);
    auto& right = *test::findWidgets<ChannelMapComponent>(window).at(1);
    // Held by reference, so that the polling lambdas below see new levels as they arrive.
    const auto& meter = test::widget<VULevelMeter>(right).getReading();

    test::click(test::widget(right, "Play"));
    EXPECT_TRUE(test::runUntil([&] { return meter.getLevel() > 0.2f; }));
    test::saveScreenshot(window, "levels-playing");

    // One press of the left key lowers the row last clicked by 1 dB. The row is the second one,
    // hence channel index 1 on the processor.
    test::pressKey(window, juce::KeyPress(juce::KeyPress::leftKey));
    EXPECT_NEAR(processor.getAttenuationDb(1), 1, 0.01);

    // Only the loudspeaker that plays can fall silent this way.
    auto& gain = test::widget(right, "Gain");
    test::drag(gain, {gain, {0, 12}});
    EXPECT_EQ(processor.getAttenuationDb(0), 0);
    EXPECT_TRUE(test::runUntil([&] { return meter.getLevel() < 0.01f; }));
    // Shows that the silence comes from the gain and not from a signal that has ended.
    EXPECT_LT(processor.getProgress(), 1);

    // The click lands in the middle of the control, so about half of the minimum volume is
    // expected, within 1 dB.
    test::click(test::widget(window, "OutputVolume"));
    EXPECT_NEAR(processor.getVolumeDb(), processor.minVolumeDb / 2, 1);

    test::click(window.button("Proceed"));
    // Leaving the page has to stop the signal that is still playing.
    EXPECT_TRUE(fallsSilent());
    EXPECT_EQ(prompts.transcript(), "");
}

TEST_F(VirtualDeviceTest, StartMeasuresOnePositionAfterAnotherUpToTheLimit)
{
    const test::ScopedSetting limit(settings::maxNumberOfMeasurements, 3);
    show();
    const auto blank = test::takeScreenshot(waveform());
    // Each start turns the READY position into PASSED and adds a new READY one, except at the
    // third, where the limit leaves nothing to add.
    for (const char* expected : {"PASSED READY", "PASSED PASSED READY", "PASSED PASSED PASSED"})
    {
        test::click(startStop());
        ASSERT_TRUE(reaches(expected)) << states() << prompts.transcript();
    }
    // Three measurements have been started, yet the notice appeared just once.
    ASSERT_EQ(prompts.shown.size(), 1u) << prompts.transcript();
    EXPECT_EQ(prompts.shown[0].title, "IMPORTANT!");
    EXPECT_TRUE(window.button("Proceed").isEnabled());

    test::click(startStop());
    EXPECT_EQ(prompts.shown.back().title, "Measurements limit reached");
    // The button would read "Stop" if the refused click had started a measurement.
    EXPECT_EQ(startStop().getButtonText(), "Start");

    const auto last = test::takeScreenshot(waveform());
    // Selecting the first marker must draw its own recording: the picture has to differ from that
    // of the last position and from the empty view.
    test::click(marker(0));
    EXPECT_FALSE(test::haveSamePixels(test::takeScreenshot(waveform()), last));
    EXPECT_FALSE(test::haveSamePixels(test::takeScreenshot(waveform()), blank));
    test::saveScreenshot(window, "measurements-complete");
}

TEST_F(VirtualDeviceTest, AClippedRecordingFailsSaysWhyAndIsOfferedAgain)
{
    show();
    // Full volume drives the recording into clipping. The default volume is restored below for the
    // second try.
    processor.setVolumeDb(0);
    test::click(startStop());
    ASSERT_TRUE(reaches("FAILED")) << states();
    EXPECT_THAT(prompts.transcript(), testing::ContainsRegex("[Cc]lip"));
    EXPECT_FALSE(window.button("Proceed").isEnabled());
    test::saveScreenshot(window, "measurements-clipped");

    processor.setVolumeDb(processor.defaultVolumeDb);
    test::click(startStop());
    // The row holds no FAILED entry any more, so the repeat took the place of the failed attempt.
    EXPECT_TRUE(reaches("PASSED READY")) << states();
}

TEST_F(SlowDeviceTest, TheWaveformGrowsUntilStopEndsTheMeasurement)
{
    show();
    test::click(startStop());
    EXPECT_EQ(startStop().getButtonText(), "Stop");
    // Waits for both sides: the page has to show live data and the processor has to be playing.
    ASSERT_TRUE(test::runUntil([&] { return waveform().isLive() && processor.getProgress() < 1; }));
    EXPECT_EQ(states(), "MEASURING");

    // A click on a marker must not take the recording out of the view.
    test::click(marker(3));
    // Looks for a coloured pixel along the middle row. Greys have no saturation, so a grey
    // background or grid does not count as an outline.
    const auto showsOutline = [&]
    {
        const auto picture = test::takeScreenshot(waveform());
        for (int x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt(x, picture.getHeight() / 2).getSaturation() > 0.05f)
                return true;
        return false;
    };
    EXPECT_TRUE(test::runUntil(showsOutline));
    test::saveScreenshot(window, "measurements-live");

    test::click(startStop());
    EXPECT_TRUE(reaches("READY"));
    EXPECT_EQ(startStop().getButtonText(), "Start");
    EXPECT_FALSE(waveform().isLive());
    EXPECT_TRUE(fallsSilent());
    // A stopped measurement leaves no partial entry in the project.
    EXPECT_TRUE(project->measurements.empty());
}
