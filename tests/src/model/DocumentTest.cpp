/*
 * Tests the part of a project that lives in memory: clearing channel data, deriving processing
 * rates, turning filters into text, filling a capture buffer and reading a device's topologies.
 * The topology tests run readDeviceTopology() against a mocked device that answers per topology
 * and sample rate. They then check what the document stored and, through a transcript, what the
 * user was shown.
 */
#include "FilledProject.h"
#include "MockDevice.h"

#include "device_api/NativeException.h"
#include "support/ScriptedPrompts.h"

using namespace kavri;
using namespace testing;
using namespace tonvale_io;

namespace
{

TEST(Document, ClearingMarksItModifiedOnlyWhenThereWasData)
{
    KavriDocument document;
    document.channelconfig.activeGroupId = 2;
    document.clearChannelData();
    // The active group goes back to 0 even when there is no channel data, but that reset alone
    // does not count as a modification.
    EXPECT_FALSE(document.modified);
    EXPECT_EQ(document.channelconfig.activeGroupId, 0u);

    document.setChannelOutput(3, 7, "Left");
    document.setChannelOutput(3, 8, "");
    // The second call changes the output from 7 to 8, while its empty name leaves "Left" in place.
    EXPECT_EQ(document.getChannelInfo(3), (KavriDocument::target_info_type{"Left", 8}));

    document.modified = false;
    document.clearChannelData();
    EXPECT_TRUE(document.modified);
    EXPECT_THAT(document.chinfomap, IsEmpty());
}

TEST(Document, ProcessingRatesFollowSubSamplingAndStayBelowTheLimit)
{
    KavriDocument document;
    document.filterSampleRates = {44100, 48000, 96000, 352800};
    document.topology["FIIR"][96000].set("subsampling", "2");
    document.topology["FIIR"][44100].set("SubSampling", "0");
    // 96000 with a subsampling of 2 becomes 48000 and merges with the rate already there. 352800
    // comes down to a quarter, 88200. A subsampling of 0 leaves 44100 as it is, and the key is
    // found in either spelling.
    EXPECT_THAT(document.getProcessingSampleRates(), ElementsAre(44100, 48000, 88200));
}

TEST(FilterText, HoldsTapsAndSectionsAndRefusesShortBlocks)
{
    juce::Random random(1);
    const auto filter = test::noiseFilter(random);
    const auto text = FiltersForSampleRate::fiirToText(filter.get());
    const auto& taps = filter->taps[0];

    // The block starts with the number of taps and the number of sections as raw integers,
    // followed by the taps and then four floats per section. The bit casts let the two integers
    // share an array with the floats.
    const std::array words{std::bit_cast<float>(4),
                           std::bit_cast<float>(1),
                           taps[0],
                           taps[1],
                           taps[2],
                           taps[3],
                           filter->sections[0].a1,
                           0.25f,
                           0.5f,
                           -1.0f};
    EXPECT_EQ(text, juce::MemoryBlock(words.data(), sizeof words).toBase64Encoding());
    EXPECT_EQ(FiltersForSampleRate::fiirToText(FiltersForSampleRate::fiirFromText(text).get()), text);

    // In 32-bit arithmetic 0x40000000 taps of 4 bytes and 0x10000000 sections of 16 bytes both
    // wrap to 0, so a careless size check would accept this 8-byte block.
    const std::array<std::uint32_t, 2> wrapsAround{0x40000000, 0x10000000};
    for (const auto& damaged : {juce::String(), text.dropLastCharacters(9), juce::String("2000000000.AAAA"),
                                juce::String("-8.AAAA"), juce::MemoryBlock(&wrapsAround, 8).toBase64Encoding()})
        EXPECT_FALSE(FiltersForSampleRate::fiirFromText(damaged)) << damaged;
}

TEST(CaptureData, StopsAtItsLength)
{
    CaptureData recording(3);
    const std::array block{1.0f, 2.0f};
    EXPECT_EQ(recording.append(block), 2u);
    // Two of the three places are taken, so one sample of the second block fits and the return
    // value says so.
    EXPECT_EQ(recording.append(block), 1u);
    EXPECT_TRUE(std::ranges::equal(recording.getCaptured(), std::array{1.0f, 2.0f, 1.0f}));
}

struct Topology : Test
{
    Topology()
    {
        // The fallback for each topology and rate that a test does not set up. gmock prefers the
        // newest matching ON_CALL, so answer() and later calls override it.
        ON_CALL(device, getTopologyInformation).WillByDefault(Return(Result_kSamplerateNotSupported));
        answer("FIIR", 48000, " nbroffirtaps=1024; NbrOfIIRSections=30;SubSampling=2;a = b;");
    }

    void answer(const char* topology, unsigned rate, const char* text, EResult result = Result_kOk)
    {
        // The action keeps the pointers and copies when the device is asked, so the text must
        // outlive the test's calls; string literals do. The terminating zero is not copied.
        ON_CALL(device, getTopologyInformation(StrEq(topology), rate, _, _))
            .WillByDefault(DoAll(SetArrayArgument<2>(text, text + std::strlen(text)), Return(result)));
    }

    NiceMock<MockDevice> device;
    test::ScriptedPrompts user;
    KavriDocument document;
};

TEST_F(Topology, StoresWhatTheDeviceSupports)
{
    answer("FIR", 44100, "NbrOfFIRTaps=1");
    answer("FIR", 96000, "", Result_kTopologyNotSupported);
    document.readDeviceTopology("Box", device);

    // Neither of the two "not supported" results is worth a message.
    EXPECT_EQ(user.transcript(), "");
    EXPECT_TRUE(document.modified);
    EXPECT_THAT(document.filterSampleRates, ElementsAre(48000));
    EXPECT_EQ(document.getTopologyValue("FIIR", 48000, "NbrOfFIRTaps", 0), 1024);
    EXPECT_EQ(document.getTopologyValue("FIIR", 48000, "SubSampling", 0), 2);
    // "b" is not a number, so the caller's fallback of 7 comes back.
    EXPECT_EQ(document.getTopologyValue("FIIR", 48000, "a", 7), 7);
    // An answer of a single tap reads back as -1, and its rate is absent from filterSampleRates
    // although the call succeeded.
    EXPECT_EQ(document.getTopologyValue("FIR", 44100, "NbrOfFIRTaps", 0), -1);
}

TEST_F(Topology, ShowsBadAnswersAndKeepsEarlierRates)
{
    answer("FIIR", 96000, "NbrOfFIRTaps=2048");
    answer("FIR", 44100, "", Result_kFailed);
    document.readDeviceTopology("Box", device);

    EXPECT_THAT(user.transcript(), AllOf(HasSubstr("missing parameters 'NbrOfIIRSections' for FIIR topology"),
                                         HasSubstr("returned:\n'tonvale_io::Result_kFailed'")));
    EXPECT_THAT(document.filterSampleRates, ElementsAre(48000));

    // Newer than the answer for 96000 above, so it wins, and it throws for whichever topology is
    // asked.
    ON_CALL(device, getTopologyInformation(_, 96000, _, _)).WillByDefault(Throw(NativeException("lost")));
    document.readDeviceTopology("Box", device);
    // An exception drops the whole topology, including 48000, which the device still answers.
    EXPECT_FALSE(document.topology.contains("FIIR"));
}

} // namespace
