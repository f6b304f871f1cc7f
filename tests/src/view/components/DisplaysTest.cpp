/*
 * Tests small display components on their own: a level meter, a waveform view, an on-off switch
 * and the slider look. Values are fed in directly and compared with numbers or with single pixels
 * of a screenshot. Where a component works in the background or slides, the message loop is run
 * until the expected state appears.
 */
#include "support/MessageLoop.h"
#include "support/WorkflowWindow.h"
#include "view/components/MeterReading.h"
#include "view/components/OnOffButtonComponent.h"
#include "view/components/WaveFormComponent.h"

#include <gmock/gmock.h>

using namespace test;

TEST(LevelMeter, ShowsDecibelsAndHoldsItsPeak)
{
    // The scale runs from -36 dB to 0 dB. 0.0158 is -36 dB and gives 0, 0.1259 is -18 dB and gives
    // one half, and 4.0 is above the scale and is clamped to 1.
    for (const auto& [amplitude, level] : {std::pair{0.0f, 0.0f}, {0.0158f, 0.0f}, {0.1259f, 0.5f}, {4.0f, 1.0f}})
    {
        MeterReading reading;
        reading.update(amplitude);
        EXPECT_NEAR(reading.getLevel(), level, 1e-3) << amplitude;
    }

    MeterReading reading;
    reading.update(1.0f);
    // The silent updates add up over the calls: 39, then 64, then 94. The peak holds at first,
    // then falls gradually to zero.
    const auto peakAfterSilence = [&](int ticks)
    {
        while (ticks-- > 0)
            reading.update(0.0f);
        return reading.getPeak();
    };
    EXPECT_EQ(peakAfterSilence(39), 1.0f);
    EXPECT_NEAR(peakAfterSilence(25), 0.5f, 1e-4);
    EXPECT_EQ(peakAfterSilence(30), 0.0f);
}

TEST(Waveform, FollowsARecordingOfMillionsOfSamples)
{
    // Long enough for samples times bins, and samples times pixels, to leave 32 bits.
    constexpr std::size_t length = 12'000'000;
    const kavri::MultiChannelMeasurement::Ptr measurement = new kavri::MultiChannelMeasurement;
    measurement->recording = new CaptureData(length);
    measurement->waveform.assign(std::vector(1024, 0.0f));
    // A view of the bins rather than a copy, so it shows what is written while recording.
    const std::span<const float> bins = measurement->waveform;

    WaveFormComponent view;
    view.setSize(512, 100);
    view.setMeasurement(measurement, true);
    measurement->recording->append(std::vector(length / 2, 0.5f));
    // Half the samples fill half of the 1024 bins. Bin 511 is the last of them, and bin 512 must
    // still be untouched.
    ASSERT_TRUE(runUntil([&] { return bins[511] == 0.5f; }));
    EXPECT_EQ(bins[512], 0.0f);
    EXPECT_EQ(takeScreenshot(view).getPixelAt(255, 10), juce::Colours::lightgrey) << "the position marker";

    measurement->recording->append(std::vector(length / 2, -0.995f));
    // Follows the last samples at once, so the finished picture must include them without another
    // refresh.
    view.stopRefreshing();
    const auto image = takeScreenshot(view);
    // With the middle at row 50, a level of 0.5 reaches up to row 25: row 30 is inside the wave
    // and row 20 outside.
    EXPECT_EQ(image.getPixelAt(100, 30), juce::Colours::lightblue);
    EXPECT_EQ(image.getPixelAt(100, 20), juce::Colours::white);
    // The samples here are negative and close to full scale, yet the upper half is coloured as
    // well.
    EXPECT_EQ(image.getPixelAt(510, 5), juce::Colours::red);

    view.setMeasurement(nullptr);
    EXPECT_EQ(takeScreenshot(view).getPixelAt(100, 30), juce::Colours::white);
}

TEST(OnOffSwitch, SlidesWhenClickedAndJumpsWhenSet)
{
    OnOffButtonComponent toggle;
    showOnScreen(toggle, 100, 24);

    click(toggle);
    EXPECT_TRUE(toggle.getToggleState());
    // The knob needs time to slide, so its end position is awaited; the setter below has to take
    // effect at once.
    EXPECT_TRUE(runUntil([&] { return toggle.getKnobX() == 48; }));

    toggle.setStateWithoutSliding(false);
    EXPECT_EQ(toggle.getKnobX(), 0);
}

TEST(Look, ASliderTurnsRedOnlyBeyondItsThreshold)
{
    const ScopedLook look;
    juce::Slider slider(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setSize(200, 24);
    const auto colourAt = [&](double value)
    { return takeScreenshot(slider).getPixelAt(static_cast<int>(slider.getPositionOfValue(value)), 16); };
    // Positive for red, negative for blue and near zero for grey.
    const auto redness = [&](double value) { return colourAt(value).getRed() - colourAt(value).getBlue(); };

    slider.setValue(10);
    EXPECT_LT(redness(8), -50);
    slider.getProperties().set(KavriLookAndFeel::thresholdProperty, 7.0);
    EXPECT_GT(redness(8), 50);
    EXPECT_LT(redness(5), -50);
    // With the value at 2, the place for 8 is no longer filled and must show neither colour, even
    // though it lies beyond the threshold.
    slider.setValue(2);
    EXPECT_NEAR(redness(8), 0, 10);
}
