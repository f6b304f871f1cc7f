/*
 * Follows a sweep measurement through its stages: generating the logarithmic sweep, judging the
 * recording, correlating it with the sweep and locating the start of each repetition. Numeric
 * results are compared with computed positions and levels, and refusals with their error codes.
 */
#include "Signals.h"

#include "toolbox/CrossCorrelation.h"
#include "toolbox/LogSweep.h"
#include "toolbox/RecordingCheck.h"
#include "toolbox/StartDetection.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

TEST(LogSweep, MatchesTheFormulaAndEndsInSilence)
{
    Vector<float> sweep;
    ASSERT_EQ(generateLogSweep(sweep, rate, 4800, rate, 20, 20000, 0), OK);
    // The length is 48000 samples of sweep plus 4800 of silence.
    ASSERT_EQ(sweep.size(), 52800u);
    EXPECT_NEAR(sweep[1000], 0.32005222, 1e-7);
    EXPECT_NEAR(sweep[24000], -0.87205902, 1e-7);
    EXPECT_EQ(energy(std::span(sweep).last(4800)), 0);
}

TEST(LogSweep, FadesFromWhereItPassesTheFadeFrequency)
{
    Vector<float> plain, faded;
    ASSERT_EQ(generateLogSweep(plain, 24000, 10, rate, 10, 1000, 0), OK);
    // The last argument is a distance below the end frequency: 1000 - 900 = 100 Hz, which the
    // sweep reaches at sample 12000. From there the gain falls along a squared cosine, to one half
    // at 18000 and almost zero at the last sample.
    ASSERT_EQ(generateLogSweep(faded, 24000, 10, rate, 10, 1000, 900), OK);
    EXPECT_FLOAT_EQ(faded[12000], plain[12000]);
    EXPECT_NEAR(faded[18000] / plain[18000], 0.5, 1e-5);
    EXPECT_NEAR(faded[23999] / plain[23999], 1.7135e-8, 1e-11);
}

TEST(LogSweep, KeepsTheOutputWhenItRefuses)
{
    Vector<float> out{7};
    EXPECT_EQ(generateLogSweep(out, 1000, 0, 22050, 20, 2000, 0), 123);
    EXPECT_EQ(generateLogSweep(out, 20 * rate + 1, 0, rate, 20, 2000, 0), 123);
    EXPECT_EQ(generateLogSweep(out, 1000, 0, rate, 100, 100, 0), 123);
    // The fade would begin at 200 - 190 = 10 Hz, before the sweep's own start at 20.
    EXPECT_EQ(generateLogSweep(out, 1000, 0, rate, 20, 200, 190), 123);
    EXPECT_EQ(generateLogSweep(out, 1000, 0, rate, NAN, 200, 0), 123);
    // A fade over the last 2 Hz would span far less than one sample here, and has its own error
    // code.
    EXPECT_EQ(generateLogSweep(out, 1000, 0, rate, 20, 20000, 2), 37);
    EXPECT_THAT(out, ElementsAre(7));
}

TEST(CheckRec, TellsSilenceClippingAndCorruptionApart)
{
    // Fills a recording with one level, then overwrites count samples, step apart, starting at
    // first.
    const auto check = [](float level, std::size_t first, std::size_t step, std::size_t count, float value)
    {
        Samples recording(10000, level);
        for (std::size_t i = 0; i < count; ++i)
            recording[first + i * step] = value;
        return checkRec(recording);
    };

    EXPECT_EQ(checkRec({}), 9);
    EXPECT_EQ(check(0, 0, 0, 0, 0), 11);
    EXPECT_EQ(check(0.03f, 0, 0, 0, 0), 11) << "the peak is too low";
    EXPECT_EQ(check(0.001f, 5, 1, 3, 1), 11) << "the level is judged before the clipping";
    // Two full-scale samples in a row are tolerated and three are not. Isolated ones are counted
    // as well: ten pass, eleven count as clipping.
    EXPECT_EQ(check(0.1f, 5, 1, 2, 1), OK);
    EXPECT_EQ(check(0.1f, 5, 1, 3, -1), 12);
    EXPECT_EQ(check(0.1f, 5, 2, 10, 1), OK);
    EXPECT_EQ(check(0.1f, 5, 2, 11, 1), 12);
    EXPECT_EQ(check(0.1f, 0, 1, 1, NAN), 13);
    // A NaN must be noticed in the very last sample too.
    EXPECT_EQ(check(0.1f, 9999, 1, 1, NAN), 13);
}

TEST(Xcorr, PeaksWhereTheFirstSignalOccursInTheSecond)
{
    Vector<float> correlation;
    ASSERT_EQ(xcorr(impulse(100, 3), impulse(100, 40), correlation, 50), OK);
    // The lag is 40 - 3 = 37, the delay of the second signal against the first.
    EXPECT_THAT(correlation, Pointwise(FloatNear(1e-6f), impulse(50, 37)));
    EXPECT_EQ(xcorr(impulse(99), impulse(100), correlation, 50), 5);
    EXPECT_EQ(xcorr(impulse(100), impulse(100), correlation, 201), 5);
}

TEST(StartDetection, FindsEachSweepItsMarginEarly)
{
    constexpr unsigned window = rate + rate / 10, period = rate + window;
    Vector<float> sweep;
    ASSERT_EQ(generateLogSweep(sweep, rate, 0, rate, 20, 20000, 0), OK);
    Samples recording(3 * period);
    // The sweeps start 5000, 7000 and 0 samples into their segments of 100800.
    for (const unsigned start : {5000u, period + 7000, 2 * period})
        std::ranges::copy(sweep, recording.begin() + start);

    SegmentLayout layout{
        .segmentLength = period, .correlationLength = window, .margin = 480, .period = period, .segmentCount = 3};
    std::map<unsigned, int> starts;
    ASSERT_EQ(detectDataStartIndicesInRec(recording, sweep, layout, rate, starts), OK);
    // The first two results lie 483 samples before the sweep, the margin of 480 and three more.
    // The third would fall before its segment and is held at the segment's start.
    EXPECT_THAT(starts, ElementsAre(Pair(0, 4517), Pair(1, period + 6517), Pair(2, 2 * period)));

    EXPECT_EQ(detectDataStartIndicesInRec(recording, impulse(99), layout, rate, starts), 156);
    // Four segments need 403200 samples, but the recording has 302400.
    layout.segmentCount = 4;
    EXPECT_EQ(detectDataStartIndicesInRec(recording, sweep, layout, rate, starts), 153);
}
