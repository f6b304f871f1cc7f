/*
 * Tests the conversion of a long FIR into a few direct taps followed by second-order sections that
 * model the rest. Most tests build an impulse response from known functions, convert it, and
 * compare the response of the result with the original as an error in decibels. Others check the
 * limits on the input, the stability of the sections, and the path through the filter topology
 * with its output layout and progress reports.
 */
#include "Fixtures.h"
#include "filter_sets/conversion/FIR2FIIR.h"

using namespace kavri::topology;
using namespace test;

namespace
{

// Calculates in double and rounds to float once, when the sample is stored.
Samples sampled(std::size_t length, const std::function<double(std::size_t)>& function)
{
    Samples samples;
    for (std::size_t n = 0; n < length; ++n)
        samples.push_back(static_cast<float>(function(n)));
    return samples;
}

} // namespace

TEST(Conversion, FindsThreeDecayingSines)
{
    const auto fir = sampled(8192,
                             [](std::size_t n)
                             {
                                 return decayingSine(n, 100 / 48000.0, 1000) + decayingSine(n, 400 / 48000.0, 600) +
                                        decayingSine(n, 1000 / 48000.0, 400);
                             });
    const auto block = FIR2FIIR(fir, 256, 4, 48000);
    // The first 256 samples are taken over unchanged. The sections model what follows, so the
    // error is measured from 256 on; four of them are allowed for three sines.
    EXPECT_EQ(block.taps, Samples(fir.begin(), fir.begin() + 256));
    EXPECT_EQ(block.sections.size(), 4u);
    EXPECT_LT(errorDb(responseOf(block, 8192), fir, 256, 8192), -55);
}

TEST(Conversion, ModelsRealPolesAndTailsOfLowRank)
{
    // Three real poles, one real pole, and a single pulse just behind the two direct taps. Five
    // sections are more than these need, and the surplus must do no harm.
    const Samples tails[] = {
        sampled(1000, [](double n) { return std::pow(0.99, n) - 2 * std::pow(0.95, n) + std::pow(0.8, n); }),
        sampled(1000, [](double n) { return std::pow(0.5, n); }),
        sampled(1000, [](double n) { return n == 2 ? 1 : 0; })};
    for (const auto& fir : tails)
        EXPECT_LT(errorDb(responseOf(FIR2FIIR(fir, 2, 5, 44100), 1000), fir, 2, 1000), -60);

    // With nothing left after the first tap, the requested three sections are still returned,
    // filled with zeros.
    EXPECT_EQ(FIR2FIIR(Samples{1, 0, 0, 0}, 1, 3, 48000), (kavri::FIIRBlock{{1}, {{}, {}, {}}}));
}

TEST(Conversion, KeepsEverySectionStable)
{
    const auto fir =
        sampled(2000, [](std::size_t n) { return decayingSine(n, 0.002, 20000) + decayingSine(n, 0.01, -5000); });
    for (const auto& [a1, a2, b0, b1] : FIR2FIIR(fir, 0, 3, 48000).sections)
    {
        // Together these conditions place both poles inside the unit circle. As a2 is the product
        // of the poles, a complex pair has a radius of at most the root of 0.99981, about 0.9999.
        EXPECT_LE(a2, 0.99981f);
        EXPECT_LT(std::abs(a1), 1 + a2);
    }
}

TEST(Conversion, RefusesInputOutsideItsLimits)
{
    PlainSource source({Samples(16, 1)});
    EXPECT_THROW(FIR2FIIR(source.firs[0], 4, 0, 48000), std::bad_alloc);
    // The source has 16 samples, so the first case leaves no tail to model. The others have a
    // negative tap count, or section counts of 1 and 257.
    for (const char* parameters : {"NbrOfFIRTaps=16;NbrOfIIRSections=2", "NbrOfFIRTaps=-1;NbrOfIIRSections=2",
                                   "NbrOfFIRTaps=4;NbrOfIIRSections=1", "NbrOfFIRTaps=4;NbrOfIIRSections=257"})
        EXPECT_THAT(Load("FIIR", parameters, source).error, testing::HasSubstr("not supported")) << parameters;

    juce::MemoryBlock block;
    const auto parameters = parseKeyValuePairs("NbrOfFIRTaps=4;NbrOfIIRSections=2");
    // A rate of 0 with otherwise good parameters must come back as an error result, not as an
    // exception.
    const auto withoutRate = createTopology("FIIR")->build(source, parameters, 0, block, {});
    EXPECT_TRUE(withoutRate.getErrorMessage().contains("conversion failed"));
}

TEST(Conversion, ServesASourceOfPlainFirsAndReportsProgress)
{
    PlainSource source({sampled(600, [](std::size_t n) { return decayingSine(n, 0.01, 100); }),
                        sampled(600, [](std::size_t n) { return decayingSine(n, 0.02, 50); })});
    Samples fractions;
    // Returns false at each report, yet the complete output is expected below: the answer does not
    // stop this build.
    const auto declineInVain = [&](float fraction, const juce::String&)
    {
        fractions.push_back(fraction);
        return false;
    };
    const auto values = Load("FIIR", "NbrOfFIRTaps=8;NbrOfIIRSections=2", source, {}, declineInVain).floats();

    // Each channel takes 8 taps and 2 sections of 4 coefficients, so 16 floats, and two channels
    // make 32. The loop relies on this when it steps by 16.
    ASSERT_EQ(values.size(), 32u);
    for (const std::size_t index : {0, 1})
    {
        const float* v = &values[16 * index];
        const kavri::FIIRBlock block{{v, v + 8}, {{v[8], v[9], v[10], v[11]}, {v[12], v[13], v[14], v[15]}}};
        EXPECT_LT(errorDb(responseOf(block, 600), source.firs[index], 0, 600), -50);
    }
    // The report at one half may be missing, so both sequences are accepted.
    EXPECT_THAT(fractions, testing::AnyOf(Samples{0, 1}, Samples{0, 0.5f, 1}));
}
