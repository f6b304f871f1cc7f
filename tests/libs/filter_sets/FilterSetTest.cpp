/*
 * Writes small documents with the Fixtures helpers, reads them into a set and checks what the set,
 * its filters and a FIIRSourceImpl answer. The first tests ask the set itself for attributes,
 * stored blocks and the responses it returns or resamples. The last one goes through a source,
 * which pairs a list of channel numbers with the set's filters. Many blocks carry one distinctive
 * tap, so the value found tells which block was picked.
 */
#include "Fixtures.h"

#include <complex>

using namespace test;
using testing::ElementsAre;

namespace
{

std::string delayedBlock(int rate, float tap, const std::string& extra)
{
    return blockXml(rate, {{tap}, {}}, "", "<Extra>" + extra + "</Extra>");
}

// Evaluates the Fourier sum at one frequency. The phase uses n / rate, so a delay of the same time
// gives the same angle at either rate. Just the first quarter is summed, 12000 of 48000 samples,
// so the response must have died away by then.
std::complex<double> gainAt(const Samples& response, double hz, int rate)
{
    std::complex<double> sum;
    for (std::size_t n = 0; n < response.size() / 4; ++n)
        sum += static_cast<double>(response[n]) * std::polar(1.0, -2 * std::numbers::pi * hz * n / rate);
    return sum;
}

} // namespace

TEST(FilterSet, TakesItsFiltersFromTheDocument)
{
    // The 480 samples at 48000 Hz are the 10 ms of latency expected below; 96 samples would be 2
    // ms. The two plain 48000 Hz blocks share a key, so tap 3 replaces tap 2, yet the longer delay
    // still counts.
    const auto blocks = delayedBlock(0, 1, "Delay=5") + delayedBlock(44100, 1, "Gain=0") +
                        delayedBlock(48000, 2, "Gain=-3.0;delay=480") + delayedBlock(48000, 3, "Delay=96") +
                        blockXml(48000, {{4}, {}}, "MinPhase='1'");
    const auto set = readSet(channelXml(2, blocks,
                                        "Name='V\xC3\xA4nster' GaindB='-1.5' Delayms='2.25' MaxFilterGaindB='6' "
                                        "Subwoofer='1' xoverFreq='80'") +
                             "<Channel/>");
    EXPECT_STREQ(set->getName(), "Room");
    EXPECT_STREQ(set->getTechnology(), "Live");
    // The index is a position in the document: a filter for channel 2 exists, but index 2 lies
    // past the two filters.
    EXPECT_TRUE(set->getFilter(1, nullptr));
    EXPECT_FALSE(set->getFilter(2, nullptr));

    const auto& filter = *set->getFilters()[0];
    EXPECT_STREQ(filter.getName(), "V\xC3\xA4nster");
    EXPECT_EQ(filter.getChannel(), 2);
    EXPECT_TRUE(filter.isSubwoofer());
    EXPECT_THAT((Samples{filter.getGain(), filter.getDelay(), filter.getMaxGain(), filter.getCrossoverFrequency(),
                         filter.getLatency()}),
                ElementsAre(-1.5, 2.25, 6, 80, 10));
    EXPECT_EQ(filter.getBlocks().size(), 3u);
    EXPECT_THAT(filter.getBlocks().at({48000, false}).taps, ElementsAre(3));

    const auto& bare = *set->getFilters()[1];
    EXPECT_STREQ(bare.getName(), "");
    EXPECT_EQ(bare.getChannel(), -1);
    EXPECT_FALSE(bare.isSubwoofer());
}

TEST(FilterSet, ResamplesEveryLowerRateWithTheSameGainAndDelay)
{
    // The 960 leading zeros are 10 ms, or 480 samples at 48000 Hz and 441 at 44100 Hz, so a
    // shifted delay shows up in the phase.
    Samples taps(963);
    std::ranges::copy(Samples{1, -0.4f, 0.1f}, taps.end() - 3);
    const auto set = readSet(channelXml(0, blockXml(96000, {taps, {{-1.98f, 0.9802f, 0.001f, 0}}})));
    const auto& original = set->getFullRateFIR(96000, 0);

    for (const int rate : {48000, 44100})
    {
        const auto& resampled = set->getFullRateFIR(rate, 0);
        ASSERT_EQ(std::ssize(resampled), rate);
        for (double hz = 20000; hz > 20; hz /= 1.5)
        {
            // Dividing the complex gains compares level and phase at once. At 20000 Hz the 0.01
            // rad allowed below is about 0.08 microseconds.
            const auto ratio = gainAt(resampled, hz, rate) / gainAt(original, hz, 96000);
            EXPECT_NEAR(20 * std::log10(std::abs(ratio)), 0, 0.1) << hz << " Hz at " << rate;
            EXPECT_NEAR(std::arg(ratio), 0, 0.01) << hz << " Hz at " << rate;
        }
    }
}

TEST(FilterSet, HasNoResponseWhereItHasNoUsableBlock)
{
    const kavri::FIIRBlock unity{{1}, {}};
    const auto set = readSet(channelXml(0, blockXml(48000, unity) + blockXml(2000000000, unity) + blockXml(-1, unity)) +
                             channelXml(1, blockXml(48000, unity, "MinPhase='1'")) +
                             channelXml(2, blockXml(48000, {{}, {{0, 0, 1, 0}}})));

    // 96000 lies above the usable stored rate, and 2000000000 and -1 are refused although the
    // document has blocks for them.
    for (const int rate : {96000, 2000000000, 1, 0, -1})
        EXPECT_THAT(set->getFullRateFIR(rate, 0), testing::IsEmpty()) << rate;
    // Filter 1 has just a MinPhase block, filter 2 has a section but no taps, and index 3 is past
    // the end.
    for (const unsigned index : {1, 2, 3})
        EXPECT_THAT(set->getFullRateFIR(48000, index), testing::IsEmpty()) << index;
    EXPECT_EQ(set->getFullRateFIR(48000, 0), responseOf(unity, 48000));
}

TEST(FilterSet, ThePulseSettingReplacesOnlyResponsesAtStoredRates)
{
    juce::PropertySet settings;
    settings.setValue("KavriPulse", 10);
    const auto channel = channelXml(0, blockXml(48000, {{0.5f}, {}}));
    const auto set = readSet(channel, &settings);

    Samples pulse(48000);
    pulse[10] = 1;
    EXPECT_EQ(set->getFullRateFIR(48000, 0), pulse);
    // 44100 is not stored, so the response is resampled from the real tap and matches a set read
    // without settings.
    EXPECT_EQ(set->getFullRateFIR(44100, 0), readSet(channel)->getFullRateFIR(44100, 0));

    // The last sample of this response has index 47999, so a pulse at 48000 falls outside and
    // leaves nothing.
    settings.setValue("KavriPulse", 48000);
    EXPECT_THAT(readSet(channel, &settings)->getFullRateFIR(48000, 0), testing::IsEmpty());
}

TEST(FilterSource, PairsByChannelOrByPosition)
{
    const auto set =
        readSet(channelXml(0, blockXml(48000, {{1}, {}}), "Name='L'") +
                channelXml(2, blockXml(48000, {{2}, {}}), "Name='C' GaindB='-1' Delayms='3' MaxFilterGaindB='5'") +
                channelXml(0, "", "Name='L2'"));

    // Channel 0 is listed twice and takes its two filters in document order, L and then L2.
    // Channel 7 has none and answers with an empty name.
    const auto byChannel = sourceOf(*set, {2, 0, 0, 7});
    EXPECT_THAT(
        (std::vector{byChannel->getName(0), byChannel->getName(1), byChannel->getName(2), byChannel->getName(3)}),
        ElementsAre("C", "L", "L2", ""));
    EXPECT_EQ(std::tuple(byChannel->getGain(0), byChannel->getDelay(0), byChannel->getMaxGain(0)),
              std::tuple(-1, 3, 5));
    EXPECT_THAT(byChannel->getFIIR(0, 0).taps, ElementsAre(2));
    // Unlike getFullRateFIR, getFIIR does not resample: without a stored 44100 Hz block the answer
    // is empty.
    EXPECT_TRUE(byChannel->getFIIR(0, 44100).empty());
    EXPECT_EQ(byChannel->getMaxGain(4), 0);

    const auto inOrder = FIIRSourceImpl::createInSetOrder(*set);
    EXPECT_EQ(inOrder->getNumChannels(), 3u);
    // In set order the channel number is the position, 1, although this filter was written for
    // channel 2.
    EXPECT_EQ(inOrder->getChannelNumber(1), 1u);
    EXPECT_EQ(inOrder->getFullRateFIR(1, 48000).at(0), 2);
}
