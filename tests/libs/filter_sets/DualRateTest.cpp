/*
 * Tests filters that split a FIR into a low-rate and a high-rate path, from the mathematics to the
 * binary blob for the device. The lower tests cover the kernels, the convolution and the split,
 * whose two paths are run through a reference model and must add up to the FIR again. The others
 * read big-endian words back from the blob to check layout, scaling, saturation and logging. Files
 * dumped by a build and the test sweep are checked as well.
 */
#include "Fixtures.h"
#include "filter_sets/dual_rate/Blob.h"
#include "filter_sets/dual_rate/ExpSweep.h"
#include "filter_sets/dual_rate/FftConvolve.h"
#include "filter_sets/dual_rate/Kernels.h"
#include "filter_sets/dual_rate/ReferenceModel.h"
#include "filter_sets/dual_rate/Split.h"
#include "support/TemporaryFolder.h"

using namespace kavri::topology;
using namespace test;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;
using testing::Pointwise;

namespace
{

// The scale of the gains in the blob: a factor of 1 is stored as this number.
constexpr int unityGain = 1 << 23;
// The scale of the taps. As 4 * 2^29 is 2^31, a 32-bit word holds values from -4 to just below 4.
constexpr int unityTap = 1 << 29;

// Counts in words, not bytes, so first = 3 starts at byte 12. The words are read as signed
// numbers.
std::vector<int> wordsOf(const juce::MemoryBlock& blob, std::size_t first, std::size_t count)
{
    juce::MemoryInputStream stream(blob, false);
    stream.setPosition(4 * first);
    std::vector<int> words(count);
    std::ranges::generate(words, [&] { return stream.readIntBigEndian(); });
    return words;
}

Samples pulseAt(std::size_t index, std::size_t length)
{
    Samples pulse(length);
    pulse[index] = 1;
    return pulse;
}

Samples decayingFir()
{
    auto fir = pulseAt(0, 4096);
    for (std::size_t n = 0; n < fir.size(); ++n)
        fir[n] += static_cast<float>(decayingSine(n, 0.002, 150) + 0.5 * decayingSine(n, 0.1, 150));
    return fir;
}

// Expects one number per line. The end is trimmed because a closing line break would otherwise add
// a zero.
Samples readDump(const juce::File& file)
{
    Samples values;
    for (const auto& line : juce::StringArray::fromLines(file.loadFileAsString().trimEnd()))
        values.push_back(line.getFloatValue());
    return values;
}

} // namespace

TEST(DualRateSplit, KernelsAreTheDevices)
{
    // Looks at the middle tap of each kernel, for example index (299 - 1) / 2 = 149.
    EXPECT_NEAR(decimationLowPass299[149], 0.044745509, 1e-8);
    EXPECT_NEAR(decimationLowPass75[37], 0.17892313, 2e-8);
    EXPECT_NEAR(highPass597()[298], 0.95838, 2e-5);
    EXPECT_EQ(highPass741().size(), 741u);
}

TEST(DualRateSplit, ConvolutionIsLinearAtEverySize)
{
    EXPECT_THAT(fftConvolve(Samples{2}, Samples{3}), Pointwise(FloatNear(1e-5f), Samples{6}));
    EXPECT_THAT(fftConvolve(Samples{1, 2, 3}, Samples{1, -1}), Pointwise(FloatNear(1e-5f), Samples{1, 1, 1, -3}));
    // The result has 3 + 3 - 1 = 5 values, more than a transform of size 4 can hold; there the
    // last one would wrap around and be added to the first.
    EXPECT_THAT(fftConvolve(Samples{1, 2, 3}, Samples{1, 0, 1}), Pointwise(FloatNear(1e-5f), Samples{1, 2, 4, 2, 3}));
}

TEST(DualRateSplit, BothPathsAddUpToTheFirInBothCascades)
{
    const auto fir = decayingFir();
    for (const int cascade : {1, 2})
    {
        const auto split = splitDualRateFIR(fir, 256, 1024, cascade);
        const DRFIR::SFilterBlock block{split.lowRate, split.highRate, static_cast<unsigned>(split.windowStart)};
        // The model is fed a single pulse, so its output is the response of both paths together
        // and can be compared with the FIR directly.
        EXPECT_LT(errorDb(simulateDRFIR2(pulseAt(0, 4096), block, cascade), fir, 0, 900), -60) << cascade;
    }
}

TEST(DualRateSplit, PlacesTheWindowAndTakesAShortFirAsFollowedByZeros)
{
    EXPECT_EQ(splitDualRateFIR(pulseAt(4000, 8192), 512, 512, 1).windowStart, 384);

    // Every start from 572 on holds the whole kernel, whose last few dozen taps are below the rounding noise.
    EXPECT_THAT(splitDualRateFIR(pulseAt(1000, 8192), 1, 1024, 1).windowStart,
                testing::AllOf(testing::Ge(500), testing::Le(572)));

    // For a lone 1 the high path is the high-pass kernel itself, filled up with zeros to 1024
    // taps, and the low path is a 1 at the start.
    const auto split = splitDualRateFIR(Samples{1}, 256, 1024, 3);
    Samples highPass(highPass597().begin(), highPass597().end());
    highPass.resize(1024);
    EXPECT_THAT(split.highRate, Pointwise(FloatNear(1e-6f), highPass));
    EXPECT_THAT(split.lowRate, Pointwise(FloatNear(1e-6f), pulseAt(0, 256)));

    // An empty FIR, a negative length and a huge one are refused with the same exception.
    EXPECT_THROW(splitDualRateFIR({}, 4, 4, 1), std::invalid_argument);
    EXPECT_THROW(splitDualRateFIR(Samples{1}, -1, 4, 1), std::invalid_argument);
    EXPECT_THROW(splitDualRateFIR(Samples{1}, 4, INT_MAX, 1), std::invalid_argument);
}

TEST(DualRateBlob, HasTheDevicesLayout)
{
    const auto set = readSet(channelXml(2, blockXml(48000, {{1}, {}}), "MaxFilterGaindB='-3'"));
    const Load first("DRFIR", "NbrOfFIRTaps=4", *sourceOf(*set, {2}));
    EXPECT_EQ(first.bytes.getSize(), 76u);
    EXPECT_EQ(juce::String::toHexString(first.bytes.getData(), 12), "ba ba ce ca 00 00 bb 80 00 00 00 01");
    // Three common words and eight for the channel make 11, so the taps begin at byte 44. The
    // first four taps take 16 bytes, which puts the others at 60 and the end at 76.
    EXPECT_THAT(wordsOf(first.bytes, 3, 8), ElementsAre(18, unityGain, 3, 4, 44, 0, 4, 60));

    const Load second("DRFIR2", "NbrOfFIRTaps=4", *sourceOf(*set, {2}));
    EXPECT_EQ(second.bytes.getSize(), 92u);
    // DRFIR2 has four more gain words, which move both offsets and the end by 16 bytes.
    EXPECT_THAT(wordsOf(second.bytes, 3, 12),
                ElementsAre(26, unityGain, unityGain, unityGain, unityGain, unityGain, 3, 4, 60, 0, 4, 76));

    // This is the longest FIR that DRFIR accepts: 44 + 2 * 4 * 66176 = 529452 bytes. One tap more
    // is an error there, but not for DRFIR2.
    EXPECT_EQ(Load("DRFIR", "NbrOfFIRTaps=66176", *sourceOf(*set, {2})).bytes.getSize(), 529452u);
    EXPECT_NE(Load("DRFIR", "NbrOfFIRTaps=66177", *sourceOf(*set, {2})).error, "");
    EXPECT_EQ(Load("DRFIR2", "NbrOfFIRTaps=66177", *sourceOf(*set, {2})).error, "");
}

TEST(DualRateBlob, SaturatesAndCountsWhatDoesNotFit)
{
    const Samples high{1, -1, 4, -4}, low{5, -5};
    std::vector<DRFIR2::SFilterBlock> blocks{{{low, high, 7, 0, -6}, {0, 20, 40, 60}}, {{low, {}}}};
    Blob blob;
    ASSERT_TRUE(writeBlob<DRFIR2::SFilterBlock>(48000, blocks, blob).wasOk());
    // The gain of -6 dB gives 2^23 * 0.501187, rounded to 4204263. Of the four gains that follow,
    // 0, 20, 40 and 60 dB, the middle two are stored in swapped order, and 60 dB does not fit and
    // saturates.
    EXPECT_THAT(wordsOf(blob.bytes, 4, 5), ElementsAre(4204263, unityGain, 100 * unityGain, 10 * unityGain, INT_MAX));
    // Belongs to the second channel. Its high path is empty, so both offsets are 132, where the
    // first channel's taps end: (27 + 6) * 4.
    EXPECT_THAT(wordsOf(blob.bytes, 22, 5), ElementsAre(0, 132, 0, 2, 132));
    EXPECT_THAT(wordsOf(blob.bytes, 27, 6), ElementsAre(unityTap, -unityTap, INT_MAX, INT_MIN, INT_MAX, INT_MIN));
    // Counts the gain of 60 dB, the tap 4, and the pair 5 and -5 in both channels. The tap -4 is
    // exactly INT_MIN and thus not clipped.
    EXPECT_EQ(blob.clippedValues, 6u);

    // A gain that is not a number cannot be saturated, so writing must fail.
    blocks[1].gainDb = NAN;
    EXPECT_TRUE(writeBlob<DRFIR2::SFilterBlock>(48000, blocks, blob).failed());
}

TEST(DualRateTopology, AttenuatesAllChannelsByTheLargestBoost)
{
    const auto unity = blockXml(48000, {{1}, {}});
    const auto set = readSet(channelXml(0, unity, "MaxFilterGaindB='1'") + channelXml(1, unity, "MaxFilterGaindB='9'"));
    // The largest boost of the two channels, 9 dB, sets the attenuation for both unless the limit
    // is smaller. With no limit or 12 it is 9 dB, with 6 it is 6 dB. A limit of -2 gives a gain of
    // +2 dB and leaves the taps unscaled.
    for (const auto& [limit, gainDb, scaleDb] : {std::tuple{"", -9, -9}, {"6", -6, -6}, {"12", -9, -9}, {"-2", 2, 0}})
    {
        juce::PropertySet settings;
        if (*limit != 0)
            settings.setValue("MaxFilterAttenuation", limit);

        const auto words =
            wordsOf(Load("DRFIR", "NbrOfFIRTaps=1024", *sourceOf(*set, {0, 1}), settings).bytes, 0, 2048);
        const double scale = unityTap * std::pow(10, scaleDb / 20.0);
        EXPECT_NEAR(words[4], unityGain * std::pow(10, gainDb / 20.0), 2) << limit;
        // Word 7 is the byte offset of the high path, hence the division by 4, and 298 is the
        // middle of its 597-tap kernel. Word 10 is the offset of the low path.
        EXPECT_NEAR(words.at(words[7] / 4 + 298) / scale, 0.95838, 1e-4) << limit;
        EXPECT_NEAR(words.at(words[10] / 4) / scale, 1, 1e-4) << limit;
    }
}

TEST(DualRateTopology, LogsTheBuildAndItsClipping)
{
    PlainSource source({{1}, {5}});
    EXPECT_EQ(Load("DRFIR2", "NbrOfFIRTaps=1024", source).error, "");
    // The FIR of 5 in the second channel clips twice: at the first low tap and at the middle of
    // the high path, where 5 * 0.958 is about 4.8.
    EXPECT_THAT(source.logged, ElementsAre(Pair(2, "DRFIR: SR = 48000, Channels = 2 (0,1), FIR length = 1024"),
                                           Pair(3, "Total no of clipped coefficients: 2")));
}

TEST(DualRateTopology, DumpsADesignWhoseModelFollowsTheFir)
{
    const TemporaryFolder root;
    juce::PropertySet settings;
    // The folder does not exist yet, so the build has to create it.
    settings.setValue("BlobPath", (root / "new").getFullPathName());
    PlainSource source({decayingFir()});
    const Load load("DRFIR", "NbrOfFIRTaps=2048", source, settings);

    juce::MemoryBlock stored;
    (root / "new/blob_48000_2048.bin").loadFileAsData(stored);
    EXPECT_TRUE(stored == load.bytes);
    EXPECT_EQ((root / "new").getNumberOfChildFiles(juce::File::findFiles), 9);
    // Word 5 of the blob holds the delay of the high path, which is also dumped as text.
    EXPECT_EQ((root / "new/HRDelay_48000_L.txt").loadFileAsString(), juce::String(wordsOf(stored, 5, 1)[0]));
    EXPECT_EQ(readDump(root / "new/sigIn_48000.txt").size(), 168000u);
    EXPECT_LT(errorDb(readDump(root / "new/FIR_DRFIR_48000_L.txt"), source.firs[0], 0, 900), -60);

    auto modelled = readDump(root / "new/sigOutMIMO_48000_L.txt");
    // Shifts the model's output by 298 samples, half the length of the 597-tap kernel, so that
    // both signals line up before they are compared.
    modelled.insert(modelled.begin(), 298, 0);
    EXPECT_LT(errorDb(modelled, readDump(root / "new/sigOut_48000_L.txt"), 0, 144000), -40);
}

TEST(ExpSweep, RisesExponentiallyUnderItsEnvelopeAndFadesOut)
{
    const auto sweep = generateExpSweep(48000, 100, {{100, 0.5}, {1000, 0.25}}, 10000, 48000);
    // The end is exclusive, and the peak is the largest positive value, not the largest magnitude.
    const auto peakOf = [&](int begin, int end) { return *std::max_element(&sweep[begin], &sweep[end]); };
    ASSERT_EQ(sweep.size(), 48100u);
    EXPECT_NEAR(peakOf(0, 16000), 0.5, 1e-3);
    // The middle of the sweep is at 10 * sqrt(1000), about 316 Hz. On a logarithmic scale that
    // lies halfway between the envelope points at 100 and 1000 Hz, so the level is halfway between
    // 0.5 and 0.25.
    EXPECT_NEAR(peakOf(23900, 24100), 0.375, 3e-3);
    EXPECT_NEAR(peakOf(32000, 47000), 0.25, 1e-3);
    EXPECT_LT(peakOf(47990, 48099), 2e-3);

    int cycles = 0;
    // Counts upward zero crossings, one for each cycle.
    for (std::size_t i = 1; i < 32000; ++i)
        cycles += sweep[i - 1] < 0 && sweep[i] >= 0;
    // After 32000 of 48000 samples the sweep from 10 Hz to 10 kHz has reached 10 * 1000^(2/3) =
    // 1000 Hz. Summing an exponentially rising frequency over that time gives (1000 - 10) /
    // ln(1000), about 143 cycles.
    EXPECT_NEAR(cycles, (1000 - 10) / std::log(1000), 1);
}
