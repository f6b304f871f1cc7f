/*
 * Checks how a target curve is validated, packed, applied to a power spectrum and derived
 * automatically from measured levels. With 24001 bins at 48000 Hz, a bin's index is its frequency
 * in hertz, which lets the tests read levels by frequency. An Edit changes one shared flat target
 * into the case under test, and targetDb turns the applied result back into the target's level.
 * The automatic targets are built from level curves whose band edges are known.
 */
#include "Signals.h"

#include "toolbox/AutoTarget.h"
#include "toolbox/TargetSpectrum.h"

#include <gmock/gmock.h>

#include <functional>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
using Edit = std::function<void(targetParamS&)>;

/** The target's level in dB at every whole hertz, for a flat measurement. */
Samples targetDb(const Edit& edit)
{
    targetParamS target = flatTarget();
    edit(target);
    Samples spectrum(rate / 2 + 1, 1);
    EXPECT_EQ(targetParams2Spectrum(spectrum, target, rate), OK);
    for (float& value : spectrum)
        value = -10 * std::log10(value);
    return spectrum;
}

Samples levelsByHertz(const std::function<float(float)>& levelDb)
{
    Samples levels(rate / 2 + 1);
    // Bin 0 is evaluated at 0.1 Hz, because the level functions take logarithms of the frequency.
    for (std::size_t hz = 0; hz < levels.size(); ++hz)
        levels[hz] = levelDb(std::max<float>(hz, 0.1f));
    return levels;
}

/** 1 dB in the band, falling by 24 dB per octave outside it. */
float bandDb(float hz, float lowHz, float highHz)
{
    // The zero in the maximum keeps the level at 1 dB inside the band; one octave below lowHz it
    // is 1 - 24 = -23 dB.
    return 1 - 24 * std::max({0.0f, std::log2(lowHz / hz), std::log2(hz / highHz)});
}

auto isPoint(float hz, float db)
{
    // The frequency tolerance is relative, 3e-5 of the expected value, while the level's is fixed.
    return FieldsAre(FloatNear(hz, hz * 3e-5f), FloatNear(db, 6e-4f));
}
} // namespace

TEST(Breakpoints, MustCoverTheBandWithPlausibleGains)
{
    // Deep cuts of 150 dB are accepted at these higher frequencies, whereas -101 dB at 20 Hz is
    // among the faults below.
    const std::vector<targetBreakPointS> valid{{20, 0},      {6000, -150}, {7000, -150}, {8000, -150},
                                               {8500, -150}, {9000, -150}, {9500, -150}, {20000, -150}};
    EXPECT_TRUE(checkBreakpoints(valid));
    EXPECT_FALSE(checkBreakpoints(std::span(valid).first(7)));

    // In order: a first point that starts too high, a last one that ends too low, a repeated
    // frequency, a NaN, too much gain, and too deep a cut at 20 Hz.
    const std::pair<int, targetBreakPointS> faults[] = {{0, {5001, 0}}, {7, {9999, 0}},      {2, {6000, 0}},
                                                        {2, {NAN, 0}},  {3, {8000, 100.5f}}, {0, {20, -101}}};
    for (const auto& [index, point] : faults)
    {
        auto points = valid;
        points[index] = point;
        EXPECT_FALSE(checkBreakpoints(points)) << point.freq << ' ' << point.gain;
    }
}

TEST(PackTargetParams, FillsOnlyAnOutputThatFits)
{
    targetParamS target = flatTarget();
    target.curveBreakPoints = {{20, 1}, {30, 2}};
    target.f_LP = 18000, target.f_HP = 40, target.LPorder = 2, target.HPorder = 4, target.HPSlopeOn = true;

    // The empty vector is sized to fit, eight fixed values plus two for each of the two curve
    // points, while one that already has 11 elements is left untouched.
    Vector<float> packed, tooShort(11);
    packTargetParams(packed, target);
    packTargetParams(tooShort, target);
    EXPECT_THAT(packed, ElementsAre(18000, 40, 20, 20000, 2, 4, 0, 1, 20, 1, 30, 2));
    EXPECT_THAT(tooShort, Each(0));
}

TEST(TargetSpectrum, FollowsThePointsInsideTheLimitsAndBlendsIntoThem)
{
    const Samples db = targetDb(
        [](auto& target)
        {
            target.tgtBreakPoints = {{1001, 6}, {2000, 6}, {4000, -6}, {9990, -6}};
            target.lowLimitHz = 1000;
            target.highLimitHz = 10000;
        });
    EXPECT_THAT(std::span(db).first(1000), Each(FloatNear(0, 1e-4f)));
    // The blend averages the correction as power, not in decibels: (1 + 0.251) / 2 = 0.626, which
    // is 2.04 dB and not 3. At 9204 Hz the same rule gives (1 + 3.98) / 2, or -3.96 dB.
    EXPECT_NEAR(db[1094], 2.04, 0.05) << "half-way through the blend";
    EXPECT_NEAR(db[1500], 6, 0.01);
    // Points are joined over the logarithm of frequency, so 6 and -6 dB meet at 0 at sqrt(2000 *
    // 4000) = 2828 Hz.
    EXPECT_NEAR(db[2828], 0, 0.03);
    EXPECT_NEAR(db[8000], -6, 0.01);
    EXPECT_NEAR(db[9204], -3.96, 0.05);
    EXPECT_THAT(std::span(db).subspan(10020), Each(FloatNear(0, 1e-4f)));
}

TEST(TargetSpectrum, RollsOffThroughMinusSixDecibelsDownToAFloor)
{
    const Samples db = targetDb(
        [](auto& target)
        {
            target.HPSlopeOn = target.LPSlopeOn = true;
            target.f_HP = 40, target.HPorder = 4;
            target.f_LP = 10000, target.LPorder = 6;
        });
    // Two octaves below the 40 Hz corner the fourth-order slope gives 1 / (1 + 4^4) = 1/257, or
    // -48.2 dB; at the corner itself it is 1/2, or -6.02 dB.
    EXPECT_NEAR(db[10], -48.2, 0.02);
    EXPECT_NEAR(db[40], -6.02, 0.01);
    EXPECT_NEAR(db[1000], 0, 0.01);
    EXPECT_NEAR(db[10000], -6.02, 0.01);
    // The floor holds here: the level stops at -150 dB at the end of the spectrum, where the
    // logarithm of a zero would be infinite.
    EXPECT_NEAR(db[24000], -150, 0.01);
}

TEST(TargetSpectrum, MergesCoincidingPointsAndReachesTheEndsOfTheSpectrum)
{
    const Samples merged = targetDb(
        [](auto& target) {
            // Two points at 1000 Hz would leave an interval of zero width; they count as one at
            // their mean of 3 dB.
            target.tgtBreakPoints = {{20, 3}, {100, 3}, {1000, 2}, {1000, 4}, {20000, 3}};
        });
    for (const int hz : {30, 1000, 15000})
        EXPECT_NEAR(merged[hz], 3, 1e-3) << hz;

    // With no points the target stays flat, even if the lower limit lies below the first bin above
    // zero or the limits are just 1000 Hz apart at the top.
    for (const float lowHz : {0.01f, 23000.0f})
    {
        const Samples db = targetDb(
            [=](auto& target)
            {
                target.tgtBreakPoints.clear();
                target.lowLimitHz = lowHz;
                target.highLimitHz = 24000;
            });
        EXPECT_THAT(db, Each(FloatNear(0, 1e-4f)));
    }
}

TEST(TargetSpectrum, RefusesADamagedTargetWithoutTouchingTheSpectrum)
{
    const Edit faults[] = {[](auto& target) { target.lowLimitHz = 0; },
                           [](auto& target) { target.lowLimitHz = NAN; },
                           [](auto& target) { target.highLimitHz = 24001; },
                           [](auto& target) { target.highLimitHz = INFINITY; },
                           [](auto& target) { target.tgtBreakPoints[0].gain = NAN; },
                           [](auto& target) { target.tgtBreakPoints[0].freq = 16000; },
                           [](auto& target) { target.HPSlopeOn = true, target.f_HP = NAN; }};
    for (const Edit& fault : faults)
    {
        targetParamS target = flatTarget();
        fault(target);
        Samples spectrum(1025, 2);
        EXPECT_EQ(targetParams2Spectrum(spectrum, target, rate), 114) << &fault - faults;
        // Validation has to come before the first write, so that a refusal leaves the measurement
        // usable.
        EXPECT_THAT(spectrum, Each(2));
    }
}

TEST(AutoTarget, TiltsAFlatSpectrum)
{
    const Samples flat(32769);
    std::map<unsigned, targetParamS> targets{{0, {}}};
    ASSERT_EQ(createAutoTarget(targets, {{0, flat}}, rate, 0), OK);
    // The curve falls by 0.5 dB per octave: 9.715 octaves from the first point to the last make
    // 4.858 dB. The middle point lies at their geometric mean, and the last at 0.8 * 19900 Hz.
    EXPECT_THAT(targets[0].tgtBreakPoints,
                ElementsAre(isPoint(18.942f, 2.531f), isPoint(549.14f, 0.102f), isPoint(15920, -2.327f)));
    EXPECT_EQ(targets[0].lowLimitHz, 14.6484375f);
    EXPECT_EQ(targets[0].highLimitHz, 19900);
}

TEST(AutoTarget, SharesTheWidestLimitsAndLooksPastRumble)
{
    // The 0.5 dB below 18 Hz stands apart from the band, separated by a deep gap; taking it for
    // the band's start would pull the lower limit down.
    const Samples rumbling = levelsByHertz([](float hz) { return hz < 18 ? 0.5f : bandDb(hz, 160, 10000); });
    const Samples woofer = levelsByHertz([](float hz) { return bandDb(hz, 60, 2000); });
    std::map<unsigned, targetParamS> targets{{2, {}}, {5, {}}};
    ASSERT_EQ(createAutoTarget(targets, {{2, rumbling}, {5, woofer}}, rate, -1), OK);

    // The edges lie where the level has dropped to about -12 dB, a factor of 1.4555 outside the
    // band: 160 / 1.4555 is just above 109, and 2000 * 1.4555 = 2911.
    EXPECT_NEAR(targets[2].f_HP, 109, 0.01);
    EXPECT_NEAR(targets[5].f_LP, 2911, 0.01);
    for (const auto& [channel, target] : targets)
    {
        // Both channels get the lower limit of the one reaching down to 60 Hz and the upper limit
        // of the one reaching up to 10 kHz.
        EXPECT_NEAR(target.lowLimitHz, 41, 0.01);
        EXPECT_NEAR(target.highLimitHz, 14556, 0.01);
    }
}

TEST(AutoTarget, EndsWhereTheLevelIsNeutralBelowAMaximumFrequency)
{
    const Samples levels = levelsByHertz([](float hz) { return std::abs(hz - 400) / 100; });
    std::map<unsigned, targetParamS> targets{{0, {}}};
    ASSERT_EQ(createAutoTarget(targets, {{0, levels}}, rate, 500), OK);
    // At the maximum of 500 Hz the level is 1 dB, so the limit moves down to 400 Hz, where the
    // curve crosses zero.
    EXPECT_NEAR(targets[0].highLimitHz, 400, 0.1);
}

TEST(AutoTarget, EmptiesTheTargetsWhenItFails)
{
    const auto attempt = [](const std::map<unsigned, std::span<const float>>& spectra, float maxHz)
    {
        std::map<unsigned, targetParamS> targets{{0, {}}};
        const ERR_CODE result = createAutoTarget(targets, spectra, rate, maxHz);
        // The map went in with channel 0, so being empty shows that the failure removed the entry
        // and left no half-filled target.
        EXPECT_THAT(targets, IsEmpty());
        return result;
    };
    const Samples flat(32769), tooShort(9);
    EXPECT_EQ(attempt({}, 0), 141);
    EXPECT_EQ(attempt({{0, tooShort}}, 0), 109);
    // The spectrum belongs to channel 1, but a target was requested for channel 0.
    EXPECT_EQ(attempt({{1, flat}}, 0), 111);
    EXPECT_EQ(attempt({{0, flat}}, 10), 142);
}
