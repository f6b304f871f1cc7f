/*
 * Runs the sweep analysis on recordings made from a known room and compares the result with that
 * room. A recording is first aligned with the sweep sequence, and each channel is then measured
 * from the aligned samples. Conditions that make a measurement impossible surface as a
 * ToolboxFailure, whose code the last test compares.
 */
#include "dsp/ToolboxFailure.h"
#include "dsp/analysis/Alignment.h"
#include "dsp/analysis/ChannelResponse.h"
#include "fixtures/Projects.h"

#include <gmock/gmock.h>

using test::levelsDb;

namespace
{

std::vector<kavri::ChannelMeasurement> analyse(const kavri::MultiChannelMeasurement& measurement,
                                               unsigned captureRate = test::roomRate,
                                               std::vector<kavritoolbox::targetBreakPointS> microphone = {})
{
    // The sequence is laid out at the room's rate whatever the capture rate is, so the alignment
    // has to bridge the two.
    const analysis::SweepSequence sequence(measurement, test::roomRate);
    const auto aligned = analysis::alignRecording(measurement.recording->getCaptured(), captureRate, sequence);

    std::vector<kavri::ChannelMeasurement> results;
    for (unsigned channel = 0; channel < sequence.channels; ++channel)
        results.push_back(analysis::measureChannel(aligned, sequence, channel, microphone));
    return results;
}

/** The response as it was before its pass band was scaled. */
test::Wave unscaled(const kavri::ChannelMeasurement& result)
{
    test::Wave wave(result.impresp.begin(), result.impresp.end());
    analysis::scale(wave, 1 / result.gain);
    return wave;
}

ERR_CODE failureOf(const test::Seat& seat, const test::RecordingConditions& conditions)
{
    try
    {
        analyse(*test::record(seat, conditions));
        // OK means that nothing was thrown. Exceptions of other types are not caught here and fail
        // the test.
        return ERR_CODE::OK;
    }
    catch (const ToolboxFailure& failure)
    {
        return failure.code;
    }
}

} // namespace

TEST(Analysis, RecoversEachResponseWithItsLevelAndArrival)
{
    // The last case combines two effects: 44100 / 48000 is the nominal ratio of 0.91875, and the
    // factor 0.9997 puts the clock another 300 ppm off.
    const struct
    {
        const char* name;
        test::RecordingConditions conditions;
        unsigned captureRate = test::roomRate;
    } cases[] = {{"noise and latency", {.sweepSeconds = 2, .latencyMs = 300, .noiseDb = -40}},
                 {"no latency, two sweeps each", {.iterations = 2, .latencyMs = 0}},
                 {"200 ppm of drift", {.sweepSeconds = 2, .clockRatio = 1.0002}},
                 {"another rate that drifts", {.clockRatio = 0.9997 * 44100 / 48000}, 44100}};

    const auto seat = test::makeRoom(6, 1).front();
    for (const auto& [name, conditions, captureRate] : cases)
    {
        const auto results = analyse(*test::record(seat, conditions), captureRate);
        for (unsigned channel = 0; channel < seat.size(); ++channel)
        {
            SCOPED_TRACE(std::string(name) + ", channel " + std::to_string(channel));
            const bool subwoofer = test::isSubwoofer(channel, 6);
            const double lowHz = subwoofer ? 25 : 40, highHz = subwoofer ? 160 : 16000;

            EXPECT_THAT(levelsDb({unscaled(results[channel])}, lowHz, highHz),
                        testing::Pointwise(testing::DoubleNear(0.2), levelsDb({seat[channel]}, lowHz, highHz)));
            if (!subwoofer)
            {
                // Latency shifts all channels alike, so only the distance to channel 0 is
                // compared: channel 2 must arrive 74 samples after it.
                EXPECT_NEAR(results[channel].delay - results[0].delay, 37 * channel, 1);
            }
        }
    }
}

TEST(Analysis, FindsTheFirstOfSeveralShortSweepsWhenItIsTheQuietest)
{
    auto seat = test::makeRoom(3, 1).front();
    analysis::scale(seat[0], 0.2);

    const auto results = analyse(*test::record(seat, {.sweepSeconds = 0.3}));
    // The gain is what lifts a response to its reference level, so the channel at a fifth of its
    // level needs the larger one. A factor of 3 leaves room for differences between the
    // loudspeakers.
    EXPECT_GT(results[0].gain, 3 * results[1].gain);
}

TEST(Analysis, TakesTheMicrophonesCalibrationOut)
{
    const auto measurement = test::record(test::makeRoom(1, 1).front());
    const auto plain = unscaled(analyse(*measurement).front());
    const auto calibrated =
        unscaled(analyse(*measurement, test::roomRate, {{20, 0}, {2000, 0}, {3000, 3}, {8000, 3}, {12000, 0}}).front());

    // The band at 5000 Hz lies on the 3 dB plateau from 3000 to 8000 Hz and must drop by 3 dB. The
    // band at 500 Hz lies where the calibration is 0 and must stay.
    EXPECT_NEAR(levelsDb({calibrated}, 5000, 5200)[0], levelsDb({plain}, 5000, 5200)[0] - 3, 0.05);
    EXPECT_NEAR(levelsDb({calibrated}, 500, 520)[0], levelsDb({plain}, 500, 520)[0], 0.05);
}

TEST(Analysis, RefusesWhatCannotBeMeasured)
{
    const auto seat = test::makeRoom(2, 1).front();
    const test::Seat oneDead{seat[0], test::Wave(100)};

    EXPECT_EQ(failureOf(seat, {.level = 0.001f}), ERR_CODE::CHECKREC_REC_LEVEL_TOO_LOW);
    EXPECT_EQ(failureOf(seat, {.level = 20}), ERR_CODE::CHECKREC_TOO_MANY_CLIPPED_SAMPLES);
    EXPECT_EQ(failureOf(seat, {.clockRatio = 1.012}), ERR_CODE::TIMEDISTCORRECTION_TIME_DISTORTION_TOO_HIGH);
    EXPECT_EQ(failureOf(oneDead, {}), ERR_CODE::CHECKREC_REC_LEVEL_TOO_LOW);
    // The noise lifts the silent channel over the level check that stopped it above, so the
    // failure comes later, in the search for the start of the impulse.
    EXPECT_EQ(failureOf(oneDead, {.noiseDb = -20}), ERR_CODE::REC2IMP_IMP_START_IDX_DETECTION_ERROR);
}
