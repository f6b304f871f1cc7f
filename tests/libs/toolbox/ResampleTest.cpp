/*
 * Resamples tones and impulses and compares them with what the new rate should hold. The factor is
 * the output rate divided by the input rate, so a tone of 0.1 cycles per sample has to come out at
 * 0.1 / factor, in phase with the original.
 */
#include "Signals.h"

#include "toolbox/Resample.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
Samples tone(std::size_t length, double cyclesPerSample)
{
    Samples samples(length);
    for (std::size_t i = 0; i < length; ++i)
        samples[i] = static_cast<float>(std::sin(2 * pi * cyclesPerSample * i));
    return samples;
}
} // namespace

TEST(Resample, KeepsAToneInTimeAndLevelAtEverySample)
{
    // The smallest drift passes through every phase of the filter table.
    for (const double factor : {0.5, 44100.0 / 48000, 0.9998, 1.0, 1.0001, 48000.0 / 44100, 2.0})
    {
        const int length = static_cast<int>(12000 * factor);
        Vector<float> resampled;
        ASSERT_EQ(resampl(tone(12000, 0.1), resampled, length, factor), OK);

        const Samples expected = tone(length, 0.1 / factor);
        // The first and last 100 samples are left out, because the tone starts and stops abruptly
        // there.
        for (int i = 100; i < length - 100; ++i)
            ASSERT_NEAR(resampled[i], expected[i], 1e-3) << "sample " << i << " at factor " << factor;
    }
}

TEST(Resample, RemovesWhatTheLowerRateCannotCarry)
{
    Vector<float> resampled;
    // Halving the rate would put this tone at 0.54 cycles per sample, above the limit of 0.5, so
    // it has to vanish instead of folding back to 0.46.
    ASSERT_EQ(resampl(tone(4000, 0.27), resampled, 2000, 0.5), OK);
    EXPECT_THAT(std::span(resampled).subspan(100, 1800), Each(FloatNear(0, 1e-3f)));
}

TEST(Resample, ReplacesItsInputAndPadsWithZeros)
{
    Vector<float> samples(impulse(100, 97));
    // Input and output are the same vector, and the 20 samples beyond the input's end become
    // zeros.
    ASSERT_EQ(resampl(samples, samples, 120, 1), OK);
    ASSERT_EQ(samples.size(), 120u);
    // The pulse comes out below 1, so even a factor of 1 is not a plain copy.
    EXPECT_FLOAT_EQ(samples[97], 0.9524f);
    EXPECT_THAT(std::span(samples).subspan(100), Each(0));

    // Here 99 input samples are too few, while 100 were accepted above.
    EXPECT_EQ(resampl(Samples(99), samples, 10, 1), 22);
    for (const double factor : {0.009, double{NAN}})
        EXPECT_EQ(resampl(samples, samples, 10, factor), 22);
    EXPECT_EQ(samples.size(), 120u);
}
