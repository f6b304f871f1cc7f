/*
 * Tests the soft ceiling for spectra and the design of minimum-phase correction filters, which
 * inverts a measured response for several sample rates in one call. Gains are read directly from
 * the finished taps.
 */
#include "Signals.h"

#include "toolbox/MagnitudeDesign.h"
#include "toolbox/SoftClip.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

TEST(SoftClip, BendsLevelsIntoTheCeiling)
{
    // Levels up to 7 dB pass unchanged and those from 14 dB end at 10. Between them runs a cubic
    // with slope 1 at the start and 0 at the end: halfway, at 10.5 dB, it gives 0.5 * 7 + 0.5 * 10
    // + 0.125 * 7 = 9.375.
    for (const auto& [mode, dbPerDecade] : {std::pair{"pwr", 10.0f}, {"lin", 20.0f}})
        for (const auto& [inDb, outDb] :
             {std::pair{5.0f, 5.0f}, {8.0f, 7.90087f}, {10.5f, 9.375f}, {14.0f, 10.0f}, {40.0f, 10.0f}})
        {
            Samples value{std::pow(10.0f, inDb / dbPerDecade)};
            ASSERT_EQ(softClipSpectrum(value, mode, 7, 14, 10), OK);
            EXPECT_NEAR(dbPerDecade * std::log10(value[0]), outDb, 1e-4) << mode << ' ' << inDb;
        }

    Samples value{1};
    EXPECT_EQ(softClipSpectrum(value, "dB", 7, 14, 10), 116);
    // The knee of 11 dB lies above the ceiling of 10.
    EXPECT_EQ(softClipSpectrum(value, "pwr", 11, 14, 10), 116);
}

TEST(MagnitudeDesign, InvertsTheColourationAtEveryRateUpToTheBoostLimit)
{
    const Samples response = colouredLoudspeaker();
    const std::span<const float> impulses[] = {response};
    std::map<unsigned, Vector<float>> filters{{44100, {}}, {48000, {}}, {96000, {}}};
    ASSERT_EQ(designMinPhaseFilters(impulses, rate, flatTarget(), filters, 500), OK);

    for (const auto& [filterRate, filter] : filters)
    {
        EXPECT_EQ(filter.size(), filterRate / 2);
        // The dip of 20 dB at 1 kHz is raised by 10 dB and no more, and 21 kHz lies beyond the
        // target's upper limit.
        for (const auto& [hz, db] : {std::pair{100, -5.55}, {1000, 10.0}, {5000, 1.45}, {21000, 0.0}})
            EXPECT_NEAR(gainDb(filter, hz, filterRate), db, 0.01) << hz << " Hz at " << filterRate;
        // The first 2 ms must hold 99 percent of the energy, as suits a minimum-phase filter.
        EXPECT_GT(energy(std::span(filter).first(filterRate / 500)), 0.99 * energy(filter));
    }
}

TEST(MagnitudeDesign, DeliversNoFilterWhenOneFails)
{
    const Samples response = impulse(64);
    const std::span<const float> impulses[] = {response};
    const struct
    {
        unsigned secondRate;
        float lengthMs;
        int error;
    } cases[] = {{96000, 0.5f, 90}, {96000, 2001, 90}, {96000, 20, 37}, {192000, 100, 93}};

    for (const auto& [secondRate, lengthMs, error] : cases)
    {
        std::map<unsigned, Vector<float>> filters{{rate, {}}, {secondRate, {}}};
        EXPECT_EQ(designMinPhaseFilters(impulses, rate, flatTarget(), filters, lengthMs), error);
        EXPECT_THAT(filters, Each(Pair(_, IsEmpty())));
    }
}
