/*
 * Measures how closely a filter of 1000 direct taps plus recursive sections follows the long
 * filter it was converted from. correctionOf designs the long filter from a synthetic response,
 * fir2Fiir converts it and fills in the converted filter's response, and the helpers compare the
 * two in the tail and over frequency. Plain truncation to the same taps serves as the yardstick.
 */
#include "Signals.h"

#include "toolbox/FiirConversion.h"
#include "toolbox/MagnitudeDesign.h"

#include <gmock/gmock.h>

#include <functional>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
constexpr int tapCount = 1000;

Vector<float> correctionOf(const Samples& response, unsigned filterRate)
{
    const std::span<const float> impulses[] = {response};
    // The key is the rate the filter is designed for; the impulse itself stays at 48000 Hz, so the
    // two may differ.
    std::map<unsigned, Vector<float>> filters{{filterRate, {}}};
    EXPECT_EQ(designMinPhaseFilters(impulses, rate, flatTarget(), filters, 500), OK);
    return filters[filterRate];
}

Samples truncated(std::span<const float> fir)
{
    // The full length is kept, with zeros after the taps, so that the result can be compared with
    // fir sample by sample.
    Samples head(fir.size());
    std::copy_n(fir.begin(), tapCount, head.begin());
    return head;
}

double tailErrorDb(std::span<const float> fir, std::span<const float> imitation)
{
    Samples error(fir.size());
    std::ranges::transform(fir, imitation, error.begin(), std::minus());
    // The reference is the energy after the taps, so 0 dB means that the tail is missing
    // altogether. truncated() scores just that, because its error is the tail itself.
    return 10 * std::log10(energy(error) / energy(fir.subspan(tapCount)));
}

double worstDeviationDb(std::span<const float> fir, std::span<const float> imitation, int sampleRate)
{
    double worst = 0;
    for (double hz = 10; hz < 22000; hz *= 1.03)
        worst = std::max(worst, std::abs(gainDb(imitation, hz, sampleRate) - gainDb(fir, hz, sampleRate)));
    return worst;
}
} // namespace

TEST(FiirConversion, ImitatesADesignedFilterWhereTruncationCannot)
{
    const auto fir = correctionOf(colouredLoudspeaker(), rate);
    FiirFilterPtr filter;
    Vector<float> response;
    ASSERT_EQ(fir2Fiir(fir, 30, tapCount, rate, filter, response, rate), OK);

    ASSERT_EQ(filter->sections.size(), 30u);
    // Both conditions together keep the poles inside the unit circle; the second also implies a2 >
    // -1.
    for (const auto& section : filter->sections)
        EXPECT_TRUE(section.a2 < 1 && std::abs(section.a1) < 1.0 + section.a2);
    EXPECT_THAT(std::span(response).first(tapCount), ElementsAreArray(fir.data(), tapCount));
    EXPECT_LT(worstDeviationDb(fir, response, rate), 0.1);
    EXPECT_LT(tailErrorDb(fir, response), -35);
    EXPECT_GT(tailErrorDb(fir, truncated(fir)), -35);
}

TEST(FiirConversion, KeepsFarMoreOfARoomCorrectionThanTruncationAtTheOtherRates)
{
    for (const int filterRate : {44100, 96000})
    {
        const auto fir = correctionOf(roomResponse(0), filterRate);
        FiirFilterPtr filter;
        Vector<float> response;
        ASSERT_EQ(fir2Fiir(fir, 30, tapCount, filterRate, filter, response, filterRate), OK);
        EXPECT_LT(tailErrorDb(fir, response), -20) << filterRate;
        EXPECT_LT(worstDeviationDb(fir, response, filterRate), worstDeviationDb(fir, truncated(fir), filterRate) / 3);
    }
}

TEST(FiirConversion, CopesWithTailsOfNoModeOrOne)
{
    const Samples decay = through(impulse(8000), {{1, 0, 0, -0.998, 0}});
    // A pulse at 500 lies within the taps and leaves a silent tail, one at 1000 is the tail's
    // first sample, and the decay has a single pole at 0.998. The requested 400 sections must
    // still be there.
    for (const Samples& fir : {impulse(8000, 500), impulse(8000, tapCount), decay})
    {
        FiirFilterPtr filter;
        Vector<float> response;
        ASSERT_EQ(fir2Fiir(fir, 400, tapCount, rate, filter, response, 8000), OK);
        EXPECT_EQ(filter->sections.size(), 400u);
        EXPECT_THAT(response, Pointwise(FloatNear(1e-5f), fir));
    }
}

TEST(FiirConversion, RefusesWhatNoDeviceCouldRun)
{
    const Samples fir = impulse(4840);
    FiirFilterPtr filter;
    Vector<float> response;
    for (const auto& [sections, taps] : {std::pair{0u, 1000}, {1u, 1000}, {5000u, 1000}, {30u, -1}, {30u, 1001}})
        EXPECT_EQ(fir2Fiir(fir, sections, taps, rate, filter, response, 0), 101) << sections << ' ' << taps;
    // A refused call leaves the filter pointer null.
    EXPECT_FALSE(filter);
    EXPECT_EQ(fir2Fiir(fir, 2, 1000, rate, filter, response, 0), OK);
}
