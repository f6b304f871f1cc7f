/*
 * Checks the steps between an impulse response and a smoothed or minimum-phase one: spectra in
 * several units, averages, a logarithmic frequency grid, phase reconstruction and octave
 * smoothing. The inputs have spectra known in advance, such as the flat one of a single pulse, or
 * are compared with a slow direct calculation.
 */
#include "Signals.h"

#include "toolbox/LogSpectrum.h"
#include "toolbox/MinimumPhase.h"
#include "toolbox/OctaveSmoothing.h"
#include "toolbox/Spectrum.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

TEST(Spectrum, HasTheLevelOfTheImpulseInEveryUnit)
{
    const struct
    {
        float height;
        bool toDb, power;
        // In decibels, amplitude and power agree at 20 for a height of 10. For silence they stop
        // at -180 and -90, which both correspond to a floor of 1e-9.
        float level;
    } cases[] = {{10, false, false, 10}, {10, false, true, 100}, {10, true, false, 20},
                 {10, true, true, 20},   {0, true, false, -180}, {0, true, true, -90}};

    Vector<float> spectrum;
    for (const auto& [height, toDb, power, level] : cases)
    {
        ASSERT_EQ(imp2Spectrum(impulse(16, 3, height), spectrum, 9, toDb, power), OK);
        EXPECT_THAT(spectrum, AllOf(SizeIs(9), Each(FloatNear(level, 1e-4f))));
    }
    // Nine bins hold 2 * (9 - 1) = 16 samples, so 17 are too many. Five samples would fit the 6 of
    // four bins, yet that size is refused as well.
    EXPECT_EQ(imp2Spectrum(impulse(17), spectrum, 9, false, false), 69);
    EXPECT_EQ(imp2Spectrum(impulse(5), spectrum, 4, false, false), 69);
}

TEST(Spectrum, AveragesPowersWhileImpulsesAverageSamples)
{
    const Samples first = impulse(10), second = impulse(10, 0, -3);
    std::vector<std::span<const float>> both{first, second};
    Vector<float> mean;
    ASSERT_EQ(impsPowerSpectrum(both, mean, 17, false), OK);
    // The powers 1 and 9 average to 5, given back as an amplitude; the samples 1 and -3 average to
    // -1.
    EXPECT_THAT(mean, Each(FloatEq(std::sqrt(5.0f))));
    ASSERT_EQ(impAvg(both, mean), OK);
    EXPECT_THAT(mean, ElementsAreArray(impulse(10, 0, -1)));

    both.emplace_back();
    EXPECT_EQ(impsPowerSpectrum(both, mean, 17, true), 69);
    EXPECT_EQ(impAvg(both, mean), 74);
}

TEST(LogSpectrum, RunsFromOneHertzToNyquist)
{
    // Each bin holds its own frequency in hertz, so the resampled values show where the grid
    // reads. The middle one of 65 points is the geometric mean, sqrt(1 * 24000).
    Samples ownFrequency(rate / 2 + 1);
    std::iota(ownFrequency.begin(), ownFrequency.end(), 0.0f);
    Vector<double> grid;
    ASSERT_EQ(linSpec2LogSpec(ownFrequency, grid, 65, rate), OK);
    EXPECT_NEAR(grid[0], 1, 1e-9);
    EXPECT_NEAR(grid[32], std::sqrt(24000), 1e-9);
    EXPECT_NEAR(grid[64], 24000, 1e-9);
    EXPECT_EQ(linSpec2LogSpec(Samples(63), grid, 65, rate), 169);
}

TEST(MinimumPhase, StripsAnAllPassAndADelay)
{
    const Samples expected = through(impulse(512), {peaking(3000, 9, 1)});
    // The delay of 20 samples and the all-pass leave the magnitude alone, so both routes must lead
    // back to the plain peaking response.
    const Samples smeared = through(impulse(512, 20), {peaking(3000, 9, 1), allPass(5000, 1.2)});
    Vector<float> magnitude, response;
    ASSERT_EQ(imp2Spectrum(smeared, magnitude, 1025, false, false), OK);
    ASSERT_EQ(magn2MinPhase(magnitude, response, 512), OK);
    EXPECT_THAT(response, Pointwise(FloatNear(1e-5f), expected));
    // The 1025 bins stand for 2048 samples, one fewer than asked for.
    EXPECT_EQ(magn2MinPhase(magnitude, response, 2049), 47);

    ASSERT_EQ(imp2MinPhase(smeared, response, 512), OK);
    EXPECT_THAT(response, Pointwise(FloatNear(1e-5f), expected));
}

TEST(OctaveSmoothing, EqualsTheTriangularMeanOverAWideDynamicRange)
{
    Samples power = noise(4097, 1);
    // The level falls by about 100 dB over the spectrum, so rounding errors carried over from loud
    // bins would show in the quiet ones.
    for (std::size_t bin = 0; bin < power.size(); ++bin)
        power[bin] *= power[bin] * std::pow(10.0f, -10.0f * bin / power.size());

    Samples smoothed = power;
    ASSERT_EQ(octMagnSmooth(smoothed, 1.0f / 6), OK);
    for (int bin = 0; bin < 4097; ++bin)
    {
        // The window grows with frequency: bin 1000 gives a width of 118 and a reach of 58. Below
        // bin 26 the value stays as it is, though bin 25 would round to a reach of 1.
        const int reach = bin < 26 ? 0 : (static_cast<int>(std::lround(bin * 0.11785f)) - 1) / 2;
        double sum = 0;
        // The weights fall linearly from the centre and sum to (reach + 1) squared, as in 1 + 2 +
        // 1 = 4. Past the upper end the last bin is repeated.
        for (int j = -reach; j <= reach; ++j)
            sum += (reach + 1.0 - std::abs(j)) * power[std::min(bin + j, 4096)];
        ASSERT_NEAR(smoothed[bin] * (reach + 1) * (reach + 1) / sum, 1, 1e-5) << bin;
    }

    for (const float fraction : {1.01f, 0.04f, NAN})
        EXPECT_EQ(octMagnSmooth(smoothed, fraction), 30);
}
