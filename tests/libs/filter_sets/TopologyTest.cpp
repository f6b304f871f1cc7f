/*
 * Builds device data through the topologies and compares the bytes, errors and dump files with
 * values worked out here. The first tests cover what the topologies share: lookup by name,
 * latency, length and refusal of bad input. The FIR tests then expect a full response per channel,
 * and the FIIR tests the taps and sections themselves. Builds go through Load, which also checks
 * that a failed one leaves the block untouched.
 */
#include "Fixtures.h"
#include "support/TemporaryFolder.h"

#include <clocale>

using namespace kavri::topology;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/** Compiles a German locale, since none need be installed, and makes the C library use it. */
struct DecimalCommaLocale
{
    DecimalCommaLocale()
    {
        juce::ChildProcess compiler;
        compiler.start({"localedef", "-i", "de_DE", "-f", "ISO-8859-1", (locales / "de_DE").getFullPathName()});
        // Reading the output to its end waits for the compiler, so the locale is complete before
        // setlocale looks for it.
        compiler.readAllProcessOutput();
        // LOCPATH points the C library to the temporary folder. It is needed only while setlocale
        // loads the locale.
        setenv("LOCPATH", locales.folder.getFullPathName().toRawUTF8(), 1);
        std::setlocale(LC_NUMERIC, "de_DE");
        unsetenv("LOCPATH");
    }

    // The locale belongs to the whole process, so later tests would otherwise still run with a
    // decimal comma.
    ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, "C"); }

    TemporaryFolder locales;
};

} // namespace

TEST(Topologies, AreFoundInAnyCaseAndReportLatencyAndLength)
{
    const auto declared = parseKeyValuePairs("NbrOfFIRTaps=64;latency=480");
    EXPECT_EQ(createTopology("FIR2"), nullptr);
    EXPECT_EQ(createTopology("fir")->getFilterLength(declared, 1025), 64u);
    EXPECT_EQ(createTopology("fiir")->getFilterLength(declared, 1025), 512u);
    EXPECT_EQ(createTopology("fiir")->getLatency(declared, 48000), 0);
    // 480 samples at 48000 Hz are 10 ms. In the next line a declared 1 gives 2.6667 ms, which is
    // 256 samples at 96000 Hz.
    EXPECT_EQ(createTopology("DrFir")->getLatency(declared, 48000), 10);
    EXPECT_NEAR(createTopology("drfir2")->getLatency(parseKeyValuePairs("Latency=1"), 96000), 2.6667, 1e-4);
}

TEST(Topologies, RefuseALoadThatCannotBeRight)
{
    // Channels 0 and 3 are sound. Channel 1 has only a 44100 Hz block, from which no 48000 Hz
    // response is made, and channel 2 holds a tap that is not a number.
    const auto set = readSet(channelXml(0, blockXml(48000, {{1}, {}})) + channelXml(1, blockXml(44100, {{1}, {}})) +
                             channelXml(2, blockXml(48000, {{NAN}, {}})) + channelXml(3, blockXml(48000, {{1}, {}})));
    const char* sound = "NbrOfFIRTaps=8;NbrOfIIRSections=2";
    // The lower-case nbroffirtaps is not found, because required names must match exactly. In the
    // third row 1073741824 sections of four values make 2^32, too many for 32 bits. Messages count
    // channels from one, so channel 1 is reported as 2.
    const std::tuple<const char*, unsigned, const char*> cases[] = {
        {"nbroffirtaps=8;NbrOfIIRSections=2", 0, "Required topology parameters? not found"},
        {"NbrOfFIRTaps=-1;NbrOfIIRSections=2", 0, "not supported|Device .-1/2."},
        {"NbrOfFIRTaps=2147483647;NbrOfIIRSections=1073741824", 0, "not supported"},
        {sound, 1, "No filter for channel 2"},
        {sound, 5, "No filter for channel 6"},
        {sound, 2, "not a finite number"}};

    for (const auto& factory : topologyFactories)
    {
        SCOPED_TRACE(factory.name);
        EXPECT_EQ(Load(factory.name, sound, *sourceOf(*set, {0})).error, "");
        // No channels at all is a valid load.
        EXPECT_EQ(Load(factory.name, sound, *sourceOf(*set, {})).error, "");
        // Sound channel 3 comes first, so a fault in the second channel is met after one good one,
        // and the block must still be unchanged.
        for (const auto& [parameters, channel, error] : cases)
            EXPECT_THAT(Load(factory.name, parameters, *sourceOf(*set, {3, channel})).error,
                        testing::ContainsRegex(error));
    }
}

TEST(FirTopology, LoadsEachListedChannelsResponseInAnyLocale)
{
    // Set before the documents are written, so that both writing and parsing numbers run under the
    // decimal comma.
    const DecimalCommaLocale locale;
    // Without this check the test would pass and prove nothing where the locale could not be made.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const kavri::FIIRBlock left{{0.25f, -0.125f}, {}};
    const kavri::FIIRBlock centre{{0.5f, 0.1f, -0.2f}, {{-1.8f, 0.9f, 0.05f, -0.02f}, {-0.5f, 0, 0.3f, 0}}};
    const auto set = readSet(channelXml(0, blockXml(48000, left)) + channelXml(2, blockXml(48000, centre)));
    // The listed order decides the layout: the centre's 200 samples come before the left's.
    const Load load("FIR", "NbrOfFIRTaps=200", *sourceOf(*set, {2, 0}));

    auto expected = responseOf(centre, 200);
    std::ranges::copy(responseOf(left, 200), std::back_inserter(expected));
    EXPECT_THAT(load.floats(), testing::Pointwise(testing::FloatNear(1e-5f), expected));
    // The first tap, 0.5, is 0x3f000000 and is stored with its lowest byte first.
    EXPECT_EQ(juce::String::toHexString(load.bytes.getData(), 4), "00 00 00 3f");
}

TEST(FirTopology, PadsAShortResponseWithZeros)
{
    PlainSource source({{1, 2}, {3, 4, 5, 6}});
    EXPECT_THAT(Load("FIR", "NbrOfFIRTaps=3", source).floats(), ElementsAre(1, 2, 0, 3, 4, 5));

    // A count that is not a number is taken as zero taps, which is no error but empties the 1000
    // bytes.
    const Load none("FIR", "NbrOfFIRTaps=many", source);
    EXPECT_EQ(none.error, "");
    EXPECT_TRUE(none.bytes.isEmpty());
}

TEST(FiirTopology, CopiesTheDocumentBitForBit)
{
    juce::Random random(1);
    Samples expected;
    // Each value is noted in expected as it is drawn. The lambda returns a copy, so growth of the
    // vector cannot invalidate it.
    const auto next = [&] { return expected.emplace_back(random.nextFloat() - 0.5f); };

    std::string channels;
    for (int channel = 0; channel < 6; ++channel)
    {
        kavri::FIIRBlock block;
        std::generate_n(std::back_inserter(block.taps), 512, next);
        while (block.sections.size() < 8)
            block.sections.push_back({next(), next(), next(), next()});
        channels += channelXml(channel, blockXml(48000, block));
    }

    // The set and the source are temporaries that live until this statement ends; Load has
    // finished building by then and keeps no reference to them.
    const Load load("FIIR", "NbrOfFIRTaps=512;NbrOfIIRSections=8", *sourceOf(*readSet(channels), {0, 1, 2, 3, 4, 5}));
    // Six channels of 512 taps and 8 sections of 4 values are 6 * 544 = 3264 floats of 4 bytes.
    EXPECT_EQ(load.bytes.getSize(), 13056u);
    EXPECT_EQ(load.floats(), expected);
}

TEST(FiirTopology, PadsOnlyWhatLeavesTheResponseUnchanged)
{
    const kavri::SecondOrderSection section{5, 6, 7, 8};
    const auto loadAfterASoundChannel = [](const kavri::FIIRBlock& block)
    {
        // Channel 0 has one tap and no sections, so a zero tap can be appended without changing
        // its response.
        const auto set = readSet(channelXml(0, blockXml(48000, {{9}, {}})) + channelXml(1, blockXml(48000, block)));
        return Load("FIIR", "NbrOfFIRTaps=2;NbrOfIIRSections=2", *sourceOf(*set, {0, 1}));
    };

    // Each channel takes 2 + 2 * 4 = 10 floats; unused sections are zeros at its end.
    EXPECT_EQ(loadAfterASoundChannel({{1, 2}, {section}}).floats(),
              (Samples{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 6, 7, 8, 0, 0, 0, 0}));
    // The section starts right after the last tap, so padding one tap to two would delay its
    // output by a sample. The load is refused instead.
    EXPECT_EQ(loadAfterASoundChannel({{1}, {section}}).error,
              "FIIR taps/sections mismatch: FIIR(1/1) vs. Device (2/2)");
    // Surplus taps or sections are refused, not cut off.
    EXPECT_THAT(loadAfterASoundChannel({{1, 2, 3}, {}}).error, HasSubstr("FIIR(3/0)"));
    EXPECT_THAT(loadAfterASoundChannel({{1, 2}, {section, section, section}}).error, HasSubstr("FIIR(2/3)"));
}

TEST(FiirTopology, DumpsStayInsideTheirFolder)
{
    const TemporaryFolder root;
    juce::PropertySet settings;
    settings.setValue("DumpPath", (root / "a/b").getFullPathName());
    const auto block = blockXml(48000, {{1, 1.3701369e-5f}, {}});
    const auto set = readSet(channelXml(0, block, "Name='L'") + channelXml(1, block, "Name='../x'"));

    EXPECT_EQ(Load("FIIR", "NbrOfFIRTaps=2;NbrOfIIRSections=0", *sourceOf(*set, {0, 1}), settings).error, "");
    // Values are written with six significant digits, which shortens 1.3701369e-5.
    EXPECT_THAT((root / "a/b/L_48000_L.txt").loadFileAsString().toStdString(),
                testing::StartsWith("1,\n1.37014e-05,\n0,\n"));
    // The name ../x would put its file into a. Both counts are 2 only if each dump landed in a/b
    // and none elsewhere under the root.
    EXPECT_EQ((root / "a/b").getNumberOfChildFiles(juce::File::findFiles), 2);
    EXPECT_EQ(root.folder.findChildFiles(juce::File::findFiles, true).size(), 2);
}
