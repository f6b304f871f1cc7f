/*
 * Checks the time-correction maths on synthetic responses whose all-pass sections are known in
 * advance. Impulses are sent through all-pass filters, design() recovers their zeros, and
 * apZeros2Imp() turns zeros into a FIR that must undo the phase. The zeros travel as a list of
 * angle and radius pairs, with an angle of 1 at half the sampling rate. Further tests compare the
 * spectrum helper with a directly summed transform, move zeros between rates and align channels by
 * their delays.
 */
#include "Signals.h"

#include "toolbox/AllPass.h"
#include "toolbox/FftFilter.h"
#include "toolbox/TimeCorrection.h"
#include "toolbox/detail/CircleSpectrum.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
// The taps of a 20 ms filter: 0.02 * 48000 = 960. Keep it in step with filterLengthMs in
// fullRange, because the zeros are selected for that length and the FIR is then built with this
// one.
constexpr int firLength = 960;
constexpr std::size_t arrival = 240;
constexpr TimeCorrectionOptions fullRange{.filterLengthMs = 20, .magnTolDb = 0.5f, .winLengthMs = 2};

struct Correction
{
    ERR_CODE error = OK;
    ZeroList zeros;
    bool reverseSign = false;
};

// Checks on each call, refused ones included, that the zeros come out sorted by angle. Tests that
// use ElementsAre depend on that order.
Correction design(const std::vector<Samples>& positions, const TimeCorrectionOptions& options = fullRange)
{
    const std::vector<std::span<const float>> impulses(positions.begin(), positions.end());
    Correction correction;
    correction.error =
        excessPhaseZerosForTimeCorrFilter(impulses, rate, options, correction.zeros, correction.reverseSign);
    EXPECT_TRUE(std::ranges::is_sorted(correction.zeros, {}, &cplxZeroPolarForm::normAngle));
    return correction;
}

// The radius may be off by 3 % of its distance from the unit circle, as that distance sets the
// decay. For 1.01 this allows 0.0003, for 1.05 it allows 0.0015. The angle tolerance of 1e-4 is
// 2.4 Hz.
auto isZero(double hz, double radius)
{
    return FieldsAre(DoubleNear(2 * hz / rate, 1e-4), DoubleNear(radius, 0.03 * (radius - 1)));
}
} // namespace

TEST(CircleSpectrum, EqualsTheZTransformInEveryBin)
{
    const Samples signal = noise(61, 1);
    // The bins run from 0 to half the sampling rate with both ends included, hence the extra one:
    // 8 * 61 + 1 = 489 bins lie pi / 488 apart.
    std::vector<double> power(8 * signal.size() + 1);
    CircleSpectrum(signal, power.size()).evaluate(1.02, power);
    for (std::size_t bin = 0; bin < power.size(); ++bin)
    {
        std::complex<double> sum;
        // On a circle of radius 1.02 sample n is weighted by 1.02^-n, so this sum is the
        // z-transform itself, and its squared magnitude is what evaluate() must deliver.
        for (int n = 0; n < 61; ++n)
            sum += static_cast<double>(signal[n]) * std::polar(std::pow(1.02, -n), -pi * n * bin / (power.size() - 1));
        ASSERT_NEAR(power[bin], std::norm(sum), 1e-10) << bin;
    }
}

TEST(TimeCorrection, FindsAnAllPassAndUndoesItInEitherPolarity)
{
    std::vector<ZeroList> found;
    for (const float sign : {1.0f, -1.0f})
    {
        Samples response = through(impulse(rate / 4, arrival, sign), {allPass(300, 1.01)});
        const Correction correction = design({response});
        ASSERT_EQ(correction.error, OK);
        EXPECT_THAT(correction.zeros, Contains(isZero(300, 1.01)));
        EXPECT_EQ(correction.reverseSign, sign < 0);
        found.push_back(correction.zeros);

        Vector<float> fir;
        ASSERT_EQ(apZeros2Imp(correction.zeros, fir, firLength, rate, true, 2, 0.5f), OK);
        ASSERT_EQ(fftFiltInPlace(response, fir), OK);
        // The time-reversed FIR has its main tap at the end, so the restored peak lies firLength -
        // 1 samples after the arrival: 240 + 959 = 1199.
        EXPECT_GT(sign * response[arrival + firLength - 1], 0.9995) << "0.98 without the correction";
    }
    // Polarity is reported through reverseSign alone and must not change the zeros.
    EXPECT_EQ(found[0], found[1]);
}

TEST(TimeCorrection, LeavesABareImpulseAloneButForItsPolarity)
{
    const Correction correction = design({impulse(2048, 0, -1)});
    EXPECT_EQ(correction.error, OK);
    EXPECT_THAT(correction.zeros, IsEmpty());
    EXPECT_TRUE(correction.reverseSign);
}

TEST(TimeCorrection, DropsZerosThatTheFirCannotHoldOrThatWouldPreRingElsewhere)
{
    const Samples common = through(impulse(4096, arrival), {allPass(1200, 1.05)});
    const Samples ringing = through(common, {allPass(300, 1.01)});
    EXPECT_THAT(design({ringing}).zeros, ElementsAre(isZero(300, 1.01), isZero(1200, 1.05)));

    // Ringing from a zero of radius r fades as r^-n. In 4 ms, or 192 taps, radius 1.01 only falls
    // to about 0.15, while 1.05 falls below 0.0001, so just the 1200 Hz zero fits. In the 960 taps
    // used above both fit.
    TimeCorrectionOptions shortFir = fullRange;
    shortFir.filterLengthMs = 4, shortFir.winLengthMs = 0.4f;
    EXPECT_THAT(design({ringing}, shortFir).zeros, ElementsAre(isZero(1200, 1.05)));

    // The 300 Hz zero exists only in the first response. Correcting it would add ringing ahead of
    // the arrival in the second, so only the zero that both share may remain.
    TimeCorrectionOptions fromFirst = fullRange;
    fromFirst.onlyFirst = true;
    EXPECT_THAT(design({ringing, common}, fromFirst).zeros, ElementsAre(isZero(1200, 1.05)));
}

TEST(TimeCorrection, CorrectsASubwooferOnlyInItsBand)
{
    TimeCorrectionOptions subwoofer = fullRange;
    subwoofer.isSubwoofer = true;
    const Samples response =
        through(impulse(4096, arrival), {allPass(80, 1.01), allPass(900, 1.3), Biquad::lowPass(150, 0.7, rate)});
    const Correction correction = design({response}, subwoofer);
    EXPECT_EQ(correction.error, OK);
    EXPECT_THAT(correction.zeros, Contains(FieldsAre(DoubleNear(80.0 / 24000, 2e-4), DoubleNear(1.01, 1e-3))));
    // The 900 Hz all-pass is present in the response too, but no zero above 400 Hz may be returned
    // for a subwoofer.
    EXPECT_THAT(correction.zeros, Each(Field(&cplxZeroPolarForm::normAngle, Le(400.0 / 24000))));
}

TEST(TimeCorrection, TreatsWhatLiesBeyondAShortImpulseAsSilence)
{
    // Only 624 samples follow the arrival, fewer than the 960 taps of the filter. The cut tail
    // leaves the radius uncertain, so only the angle is checked: 1200 / 24000 = 0.05.
    const Correction correction = design({through(impulse(1024, 400), {allPass(1200, 1.05)})});
    EXPECT_EQ(correction.error, OK);
    EXPECT_THAT(correction.zeros, Contains(FieldsAre(DoubleNear(0.05, 1e-3), _)));
}

TEST(TimeCorrection, RefusesImpulsesAndFiltersThatDoNotFit)
{
    // Error 166 covers lengths: an impulse one sample below the 1024 accepted elsewhere, two
    // impulses of unequal length, and filters of about 5 and 48000 taps. Error 36 stands for an
    // impulse that arrives too late in its response.
    EXPECT_EQ(design({impulse(1023)}).error, 166);
    EXPECT_EQ(design({impulse(2048), impulse(1024)}).error, 166);
    EXPECT_EQ(design({impulse(1024)}, {.filterLengthMs = 0.1f}).error, 166);
    EXPECT_EQ(design({impulse(1024)}, {.filterLengthMs = 1000}).error, 166);
    EXPECT_EQ(design({impulse(1024, 800)}).error, 36);
}

TEST(AllPass, IsFlatOnlyWhenItsRingingFits)
{
    Vector<float> response;
    // Without zeros the reversed filter is a pure delay, with its single 1 in the last of the 16
    // taps.
    ASSERT_EQ(apZeros2Imp({}, response, 16, rate, true, 0.1f, 0.01f), OK);
    EXPECT_THAT(response, ElementsAreArray(impulse(16, 15)));

    // Angles 0 and 1 are real zeros, here at z = 2 and z = -4, so each gives a first-order section
    // instead of a conjugate pair. The expected coefficients have their poles at the reciprocals,
    // 0.5 and -0.25.
    ASSERT_EQ(apZeros2Imp(ZeroList{{0, 2}, {1, 4}}, response, 64, rate, false, 0, 0.01f), OK);
    EXPECT_THAT(response,
                Pointwise(FloatNear(1e-6f), through(impulse(64), {{0.5, -1, 0, -0.5, 0}, {0.25, 1, 0, 0.25, 0}})));

    // After 100 taps radius 1.01 has only faded to about 0.37, so the flatness check fails with
    // 46. The response is filled in all the same and has unit energy.
    EXPECT_EQ(apZeros2Imp(ZeroList{{0.1, 1.01}}, response, 100, rate, false, 0.2f, 0.5f), 46);
    EXPECT_NEAR(energy(response), 1, 1e-5);
    EXPECT_EQ(apZeros2Imp(ZeroList{{0.1, NAN}}, response, 100, rate, false, 0.2f, 0.5f), 46);
    // A window of 1 ms takes 48 samples, which is the entire filter.
    EXPECT_EQ(apZeros2Imp({}, response, 48, rate, false, 1, 0.5f), 43);
}

TEST(AllPass, ZerosMoveBetweenRates)
{
    const ZeroList original{{0.25, 1.0201}, {0.5, 2.25}, {0.75, 4}};
    ZeroList up = original, down = original, unchanged = original;
    ASSERT_TRUE(resampleExcessPhaseZeros(up, 48000, 96000));
    // Doubling the rate halves the angles and takes the root of the radii, so 0.75 and 4 become
    // 0.375 and 2. The empty range from 0.375 to 1 is filled by two zeros 0.3125 apart, at 0.6875
    // and 1, whose radius follows from that spacing.
    const double filler = 1 + pi * 0.3125;
    EXPECT_THAT(up, ElementsAre(isZero(3000, 1.01), isZero(6000, 1.5), isZero(9000, 2), isZero(16500, filler),
                                FieldsAre(1.0, DoubleEq(filler))));

    ASSERT_TRUE(resampleExcessPhaseZeros(down, 96000, 48000));
    // Halving the rate doubles the angles and squares the radii: 0.5 lands on 1 with 2.25^2 =
    // 5.0625, and 0.75 would land on 1.5, beyond the new band, so it is dropped.
    EXPECT_THAT(down, ElementsAre(isZero(12000, 1.0406), FieldsAre(1.0, 5.0625)));

    EXPECT_TRUE(resampleExcessPhaseZeros(unchanged, 48000, 48000));
    EXPECT_FALSE(resampleExcessPhaseZeros(unchanged, 48000, 32000));
    EXPECT_EQ(unchanged, original);
}

TEST(DelayCalibration, AlignsEveryChannelWithTheLatest)
{
    Samples latest{1, 2, 3, 4}, early = latest, farTooEarly = latest;
    const std::map<unsigned, std::span<float>> impulses{{0, latest}, {1, early}, {2, farTooEarly}};
    // Every impulse needs a delay; channels 1 and 2 have none here.
    EXPECT_EQ(applyDelayCalToQvImps(impulses, {{0, 10}}), 165);
    // The largest delay, 10, sets the target. Channel 1 moves back by 10 - 9 = 1 sample and
    // channel 2 by 4, its full length, which leaves only zeros. The spans refer to the vectors, so
    // the shift happens in place.
    ASSERT_EQ(applyDelayCalToQvImps(impulses, {{0, 10}, {1, 9}, {2, 6}}), OK);
    EXPECT_THAT(latest, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(early, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(farTooEarly, Each(0));
}
