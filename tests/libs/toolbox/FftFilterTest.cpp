/*
 * Checks FFT filtering against a convolution computed term by term, for several output lengths and
 * in place, and checks that sizes out of range are refused.
 */
#include "Signals.h"

#include "toolbox/FftFilter.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

TEST(FftFilter, EqualsTheConvolutionCutOrPaddedToTheLength)
{
    const Samples signal = noise(1000, 1), fir = noise(100, 2);
    // The full convolution has 1000 + 100 - 1 = 1099 samples; the remaining 201 stay zero and
    // serve as the expected padding.
    Samples exact(1300);
    for (std::size_t n = 0; n < signal.size(); ++n)
        for (std::size_t k = 0; k < fir.size(); ++k)
            exact[n + k] += signal[n] * fir[k];

    // The shortest output, a cut one, the exact full length and a padded one.
    for (const int length : {1, 500, 1099, 1300})
    {
        Vector<float> filtered;
        ASSERT_EQ(fftFilt(signal, fir, filtered, length), OK);
        EXPECT_THAT(filtered, Pointwise(FloatNear(2e-5f), Samples(exact.begin(), exact.begin() + length)));
    }

    Samples inPlace = signal;
    // In place the signal keeps its 1000 samples, so the last 99 of the convolution are dropped.
    ASSERT_EQ(fftFiltInPlace(inPlace, fir), OK);
    EXPECT_THAT(inPlace, Pointwise(FloatNear(2e-5f), Samples(exact.begin(), exact.begin() + 1000)));
    EXPECT_EQ(cheapestFftFiltSize(1000, 100), 512u);
}

TEST(FftFilter, RefusesLengthsOutOfRange)
{
    Vector<float> filtered;
    // The rows try in turn too short a signal, a single tap, 2^20 + 1 taps and an output length of
    // zero; each must give the same code.
    for (const auto& [samples, taps, length] : {std::tuple{49, 2, 1}, {50, 1, 1}, {50, 1048577, 1}, {50, 2, 0}})
        EXPECT_EQ(fftFilt(Samples(samples), Samples(taps), filtered, length), 51);
}
