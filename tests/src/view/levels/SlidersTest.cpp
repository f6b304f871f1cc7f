/*
 * Compares the input gain and output volume sliders with what lies behind them: the gain in
 * CaptureManager and the volume field of the fake device. Calling show a second time separates a
 * value that is set on every entry from one that is set once and then left alone.
 */
#include "LevelsFixture.h"

namespace
{
struct SlidersTest : LevelsFixture
{
    static float inputGain() { return CaptureManager::getInstance()->getGain(); }
    juce::String volumeText() { return test::widget<juce::Label>(window, "OutputVolumeText").getText(); }
};
} // namespace

TEST_F(SlidersTest, TheInputGainStartsAtTwentyDecibelsAndThenStaysTheUsers)
{
    show();
    // The gain is a factor, and 10 is 20 dB, the right end of the slider.
    EXPECT_FLOAT_EQ(inputGain(), 10);
    EXPECT_NEAR(slider("InputGain").getValue(), 1, 1e-6);

    // In decibels these are -40, -20 and +10. The scale is no straight line: over the 60 dB from
    // -40 to +20, position 0.35 would give -19.
    for (const auto& [position, gain] : {std::pair{0.0, 0.01}, {0.35, 0.1}, {0.85, std::sqrt(10.0)}})
    {
        slider("InputGain").setValue(position, juce::sendNotificationSync);
        show();
        EXPECT_NEAR(inputGain(), gain, 1e-5);
        EXPECT_NEAR(slider("InputGain").getValue(), position, 1e-6);
    }

    // A busy machine can stretch a double click into two single ones.
    EXPECT_TRUE(test::runUntil(
        [&]
        {
            // A double click returns to a factor of 1, which is 0 dB.
            test::doubleClick(slider("InputGain"));
            return inputGain() == 1;
        }));

    // Changed parameters end the user's choice, so the next entry starts at 10 again.
    CaptureManager::getInstance()->parametersChanged();
    show();
    EXPECT_FLOAT_EQ(inputGain(), 10);
}

TEST_F(SlidersTest, TheVolumeIsShownInTheDevicesWordsOrElseAsANumber)
{
    show();
    EXPECT_EQ(slider("OutputVolume").getTooltip(), "Amp (Maker)");
    EXPECT_EQ(volumeText(), "");

    // The click lands in the middle of the slider, hence about 0.5. With no words from the device,
    // the number is shown with two decimals.
    test::click(slider("OutputVolume"));
    EXPECT_NEAR(amplifier.volume, 0.5, 0.005);
    EXPECT_EQ(volumeText(), "0.50");

    // Far longer than any buffer the page offers, so the copy fills it without a terminator and
    // the label must stop at 100 characters.
    amplifier.volumeText.assign(1000, 'x');
    show();
    EXPECT_EQ(volumeText().length(), 100);
}

TEST_F(SlidersTest, TheVolumeIsCappedOnceForEachDevice)
{
    const test::ScopedFeatures capped{features::maxOutputVolumePercent.is(50)};
    show();
    EXPECT_FLOAT_EQ(amplifier.volume, 0.5f);
    EXPECT_NEAR(slider("OutputVolume").getValue(), 0.5, 1e-6);

    // The device has had its cap, so a volume raised later is left alone. Device 1 has not been
    // shown yet and is brought down from 0.9 in its turn.
    amplifier.volume = 0.8f;
    show();
    EXPECT_FLOAT_EQ(amplifier.volume, 0.8f);

    AudioManager::getInstance()->selectDevice(1);
    show();
    EXPECT_FLOAT_EQ(devices[1].volume, 0.5f);
}

TEST_F(SlidersTest, ThePollerFollowsTheSelectedDeviceButNotDuringADrag)
{
    const test::ScopedFeatures polled{features::volumePollPeriodMs.is(1)};
    show();
    auto& volume = slider("OutputVolume");

    // The page is not entered again here, so only the poller can bring the new device's 0.25. The
    // values are exact in binary, which is why == is enough.
    AudioManager::getInstance()->selectDevice(1);
    devices[1].volume = 0.25f;
    EXPECT_TRUE(test::runUntil([&] { return volume.getValue() == 0.25; }));

    test::pressMouse(volume);
    test::deliverMessages();
    devices[1].volume = 0.125f;
    // That nothing happens cannot be waited for, so this lets many poll periods pass. The slider
    // must keep the 0.5 from the press instead of taking 0.125.
    test::runFor(std::chrono::milliseconds(50));
    EXPECT_NEAR(volume.getValue(), 0.5, 0.005);

    test::releaseMouse(volume);
    devices[1].volume = 0.75f;
    EXPECT_TRUE(test::runUntil([&] { return volume.getValue() == 0.75; }));
}

TEST_F(SlidersTest, ASliderWithNothingToControlSaysWhy)
{
    // An enabled slider gives an empty text, so a matching reason also proves that the slider is
    // disabled.
    const auto reasonOf = [&](const char* id) { return slider(id).isEnabled() ? "" : slider(id).getTooltip(); };

    // A negative volume stands for a device without a volume control.
    amplifier.volume = -1;
    CaptureManager::getInstance()->setDeviceIndex(CaptureManager::noDevice);
    show();
    EXPECT_EQ(reasonOf("OutputVolume"), "Playback device has no volume control");
    EXPECT_EQ(reasonOf("InputGain"), "No recording device has been selected");

    AudioManager::getInstance()->selectDevice(-1);
    show();
    EXPECT_EQ(reasonOf("OutputVolume"), "No playback device has been selected");
    EXPECT_TRUE(test::findWidgets<ChannelMapComponent>(window).empty());
}
