/*
 * Feeds hand-written XML to the parser and checks its result codes, the calls it makes on a
 * receiver and the splitting of key-value text. The helpers build a document around one block and
 * take counts as text, so that a count can contradict its list or be no valid number. Recorder
 * writes each callback down as a line and can refuse a chosen one. Parsing without a receiver
 * gives the code alone.
 */
#include "Fixtures.h"

using namespace kavri::parser::FIIR;
using namespace test;
using testing::ElementsAre;

namespace
{

std::string withBlock(const std::string& topology, const std::string& children)
{
    return documentXml(channelXml(0, "<Coefficients Topology='" + topology + "'>" + children + "</Coefficients>"));
}

std::string fir(const std::string& count, const std::string& list)
{
    return "<FIR NbrOfTaps='" + count + "'><taps>" + list + "</taps></FIR>";
}

// The single tap is valid, so a failure can only come from the section part.
std::string withSections(const std::string& count, const std::string& sections)
{
    return withBlock("FIIR", fir("1", "[ 1 ]") + "<IIR NbrOfSections='" + count + "'>" + sections + "</IIR>");
}

struct Recorder final : IFIIRCallback
{
    unsigned wantedParts() const override { return wanted; }
    bool begin(const Header& header) override { return note(header.projectName); }
    bool addFilter(unsigned ordinal, const Channel&) override { return note("filter " + std::to_string(ordinal)); }

    bool addCoefficients(unsigned ordinal, const Coefficients& block) override
    {
        return note("block " + std::to_string(ordinal) + " " + floatArrayToText(block.taps).toStdString() + " " +
                    std::to_string(block.sections.size()) + " " + (block.extra == nullptr ? "none" : block.extra));
    }

    bool note(const std::string& call)
    {
        calls.push_back(call);
        // The refused call is recorded too: with refusedCall = 2 the first call is accepted and
        // the second is written down and refused. The default of 100 is beyond what these tests
        // reach.
        return calls.size() < refusedCall;
    }

    unsigned wanted = allParts;
    std::size_t refusedCall = 100;
    std::vector<std::string> calls;
};

} // namespace

TEST(Reader, AnswersTheCodeOfTheFirstFault)
{
    const std::string section = "<section>[ 1 2 3 4 5 ]</section>";
    // Several rows sit next to a limit. A section needs four values, so five pass and three give
    // 9. The tap count 4294967297 is 2^32 + 1 and would match its one-value list if it wrapped to
    // 32 bits. The 200000 nested tags must come back as code 1, not exhaust the stack.
    const std::pair<std::string, int> cases[] = {
        {"\xEF\xBB\xBF<?xml version='1.0'?><!-- a -->" + withBlock("firX", fir("1", "[1]")), 0},
        {withSections("0", ""), 0},
        {withSections("1", section), 0},
        {"<Kavri><Tonvale>", 1},
        {"text<Kavri/>", 1},
        {juce::String::repeatedString("<a>", 200000).toStdString(), 1},
        {"", 2},
        {"<kavri/>", 2},
        {"<Kavri/>", 3},
        {withBlock("FIR", ""), 4},
        {withBlock("FIR", "<FIR/>"), 4},
        {withBlock("fiir2", fir("1", "[1]")), 5},
        {withBlock("FIR", fir("3", "[ 1 2 ]")), 7},
        {withBlock("FIR", fir("3", "[1,2,3]")), 7},
        {withBlock("FIR", fir("2", "[1\n2]")), 7},
        {withBlock("FIR", fir("4294967297", "[1]")), 7},
        {withBlock("FIR", fir("-1", "[1]")), 7},
        {withSections("1", "<section/>"), 9},
        {withSections("1", "<section>[ 1 2 3 ]</section>"), 9},
        {withSections("1", section + section), 9},
        {withSections("2000000000", section), 9},
        {documentXml(""), 10},
        {withBlock("DRFIR", fir("1", "[1]")), 11},
        {documentXml(channelXml(0, "<Coefficients/>")), 11}};

    for (const auto& [text, code] : cases)
        EXPECT_EQ(parse(text.c_str(), nullptr, "Kavri"), code) << text.substr(0, 300);
    // A null root name accepts any root, and a channel without blocks is no fault.
    EXPECT_EQ(parse("<Other><Tonvale><Channel/></Tonvale></Other>", nullptr, nullptr), ok);
}

TEST(Reader, ReportsTheWantedPartsInOrderUntilOneIsRefused)
{
    // The count of 2 takes the first two of three values. The IIR element claims nine sections and
    // has none, which must not matter for a FIR block.
    const auto firBlock = "<Coefficients Topology='FIR'>" + fir("2", "[ 1 2 3 ]") + "<IIR NbrOfSections='9'/>";
    const auto text =
        documentXml(channelXml(4, blockXml(48000, {{0.5f}, {{1, 2, 3, 4}}}, "", "<Extra>a&amp;b</Extra>")) +
                    channelXml(2, firBlock + "</Coefficients>"));
    Recorder all;
    EXPECT_EQ(parse(text.c_str(), &all, "Kavri"), ok);
    EXPECT_THAT(all.calls, ElementsAre("Room", "filter 0", "block 0 [0.5] 1 a&b", "filter 1", "block 1 [1 2] 0 none"));

    Recorder blocksOnly;
    // Skipping the other parts does not change the ordinals: the block lines equal those of the
    // full run.
    blocksOnly.wanted = IFIIRCallback::coefficientParts;
    EXPECT_EQ(parse(text.c_str(), &blocksOnly, "Kavri"), ok);
    EXPECT_THAT(blocksOnly.calls, ElementsAre(all.calls[2], all.calls[4]));

    // The three numbers refuse begin, addFilter and addCoefficients in turn; after a refusal no
    // further call may arrive.
    for (const std::size_t call : {1, 2, 3})
    {
        Recorder refusing;
        refusing.refusedCall = call;
        EXPECT_EQ(parse(text.c_str(), &refusing, "Kavri"), refusedByReceiver);
        EXPECT_EQ(refusing.calls.size(), call);
    }
}

TEST(KeyValuePairs, KeepsItemsWithExactlyOneEqualsSign)
{
    // The items a, a==b and a=b=c are dropped, while an empty key or value is kept. The later
    // delay=2 overwrites Delay=1 regardless of case but leaves the first spelling and position.
    // Spaces and quotes stay as they are.
    const auto pairs = parseKeyValuePairs(";Delay=1;;a;a==b;a=b=c;e=;=5;x = \"y;delay=2;");
    EXPECT_EQ(pairs.getAllKeys().joinIntoString("|"), "Delay|e||x ");
    EXPECT_EQ(pairs.getAllValues().joinIntoString("|"), "2||5| \"y");
}
