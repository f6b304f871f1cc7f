#include "core/Language.h"
#include "design_server/DesignServer.h"
#include "dsp/TonvaleDspManager.h"
#include "dsp/design/DesignState.h"
#include "dsp/design/FilterSetXml.h"
#include "dsp/server/DesignClient.h"
#include "fixtures/Projects.h"
#include "support/ScopedConfiguration.h"
#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using kavri::KavriDocument;
using testing::HasSubstr;

namespace
{

/** What a device would apply to each channel: its filter, gain and delay. */
test::Seat appliedFilters(KavriDocument& document)
{
    test::Seat filters;
    for (const unsigned channel : allChannels(document))
    {
        const auto data = document.findChannelData(channel);
        // The delay becomes leading zeros, so it must not be negative: 2 ms at 48000 Hz would put
        // 96 zeros before the first tap.
        auto& wave = filters.emplace_back(std::lround(data->delayCorrection_ms * test::roomRate / 1000));
        for (const float tap :
             document.getChannelFilters(channel)->getFilters(test::roomRate).mixedPhaseFIIRImpResponse)
            wave.push_back(tap * juce::Decibels::decibelsToGain(data->gainCorrection_dB));
    }
    return filters;
}

class Pipeline : public testing::Test
{
protected:
    // The tests search the transcript for displayed texts, so the language table has to be there
    // before any message is made.
    Pipeline() { installLanguageTable(); }

    test::ScriptedPrompts user;
};

} // namespace

TEST_F(Pipeline, MakesARoomFlatAndTight)
{
    const auto room = test::makeRoom(6, 3);
    const auto document = test::measuredProject(6, 3);
    ASSERT_TRUE(test::optimize()) << user.transcript();

    const auto before = test::judge(room), after = test::judge(room, appliedFilters(*document));
    // The limits on the untreated room show that there is something to correct; without them a
    // flat room would pass with filters that do nothing.
    EXPECT_GT(before.tonalErrorDb, 1.5);
    EXPECT_LT(after.tonalErrorDb, 0.45);
    EXPECT_LT(after.levelSpreadDb, 0.3);
    EXPECT_LT(after.arrivalSpreadMs, 0.05);
    EXPECT_LT(after.smearPercent, before.smearPercent / 2);
    EXPECT_TRUE(after.samePolarity && !before.samePolarity);
}

TEST_F(Pipeline, CountsTheTestSignalsAttenuationBackInAndOnlyDelaysAChannelWithoutEq)
{
    auto seat = test::makeRoom(1, 1).front();
    // The list copies the first response three times before the assignment replaces the old
    // contents, so the three channels start out identical.
    seat = {seat[0], seat[0], seat[0]};
    analysis::scale(seat[1], 0.5);

    const auto document = test::newProject(3);
    // Halving the response lowers it by 6.02 dB, the same as the attenuation entered here. The
    // lower level is thus explained by the test signal, and both channels must get the same gain.
    document->chinfomap[1].attenuation = 6.02f;
    document->chinfomap[2].isNoEq = true;
    ASSERT_TRUE(test::process(test::record(seat), 0) && test::optimize()) << user.transcript();
    EXPECT_NEAR(document->chdata[1]->gainCorrection_dB, document->chdata[0]->gainCorrection_dB, 0.05);

    const auto& plain = document->getChannelFilters(2)->getFilters(test::roomRate);
    // A channel without equalisation still has to wait for the others, so its single tap is
    // expected at the last index of their time correction filter.
    const auto latency = document->getChannelFilters(0)->getFilters(test::roomRate).timeCorrFIR.size() - 1;
    EXPECT_FLOAT_EQ(plain.mixedPhaseFIIRImpResponse[latency], 1);
    // One tap of 1 already has an energy of 1, so this total leaves no room for other taps.
    EXPECT_NEAR(analysis::energy(plain.mixedPhaseFIIRImpResponse), 1, 1e-6);
}

TEST_F(Pipeline, AFailedPositionLeavesTheProjectAsItWas)
{
    const auto document = test::measuredProject(2, 1);
    const auto first = document->measurements.at(0);
    const auto seat = test::makeRoom(2, 1).front();

    // The clipped recording is aimed at position 0, which already holds a good measurement. The
    // second one goes to the empty position 1 and fails because its right channel is silent.
    EXPECT_FALSE(test::process(test::record(seat, {.level = 20}), 0));
    EXPECT_FALSE(test::process(test::record({seat[0], test::Wave(100)}), 1));
    EXPECT_THAT(user.transcript(),
                AllOf(HasSubstr("Measurement failed: The recording is clipped"),
                      HasSubstr("TimeDistCorrJob completed with errors: CHECKREC_TOO_MANY_CLIPPED_SAMPLES"),
                      HasSubstr("Right: Recording level is too low")));
    // Position 0 must still hold the earlier measurement, and position 1 must not have been
    // created.
    EXPECT_THAT(document->measurements, testing::ElementsAre(testing::Pair(0, first)));
    EXPECT_TRUE(test::optimize());
}

TEST_F(Pipeline, EachEntryWorksOnAFreshlyLoadedProject)
{
    const test::TemporaryFolder folder;
    // The project is saved before it is optimised, so each pass of the loop below starts from a
    // file without the results of the reference run.
    ASSERT_TRUE(test::measuredProject(2, 1)->saveDocument(folder / "room.kprj"));
    ASSERT_TRUE(test::optimize());
    const auto expected = appliedFilters(*kavri::currentDocument());

    for (const auto entry : {DesignEntry::magnitudeCorrection, DesignEntry::finalisation, DesignEntry::timeCorrection})
    {
        const KavriDocument::Ptr loaded(new KavriDocument());
        ASSERT_TRUE(loaded->loadDocumentWithProgress(folder / "room.kprj", nullptr));
        // The optimisation takes no project as an argument and works on the current one, so the
        // loaded project has to become that first.
        kavri::KavriFileManager::getInstance()->setDocument(loaded);
        // The cases build on each other: untouched, the project starts at the magnitude
        // correction; without the filters of channel 1 it starts at the finalisation; with input
        // data at another rate as well, it starts at the time correction.
        if (entry != DesignEntry::magnitudeCorrection)
            loaded->getChannelFilters(1)->filters.clear();
        if (entry == DesignEntry::timeCorrection)
            loaded->getChannelFilters(0)->serverInputData.sampleRate = 44100;

        EXPECT_EQ(chooseDesignEntry(*loaded), entry);
        ASSERT_TRUE(test::optimize()) << user.transcript();
        // Wherever the design starts, it has to arrive at the same filter as the full run.
        EXPECT_THAT(appliedFilters(*loaded)[1], testing::Pointwise(testing::FloatNear(1e-4f), expected[1]));
    }
}

TEST_F(Pipeline, ABuiltInDelayNeverPushesThePeakOutOfTheFirPart)
{
    const auto document = test::measuredProject(2, 1);
    document->gainDelayInFilter = true;
    // At 48000 Hz, 10 ms are 480 samples, by which the peak moves back within the filter.
    document->chdata[1]->delayOverride_ms = 10;
    ASSERT_TRUE(test::optimize()) << user.transcript();

    const auto& filters = document->getChannelFilters(1)->getFilters(test::roomRate);
    const test::Wave designed(filters.mixedPhaseFIR.begin(), filters.mixedPhaseFIR.end());
    const test::Wave converted(filters.mixedPhaseFIIRImpResponse.begin(), filters.mixedPhaseFIIRImpResponse.end());
    // The designed FIR filter is compared with the response of its FIIR conversion. A peak beyond
    // the FIR part would be lost in the conversion and show up as a deviation in level.
    EXPECT_LT(test::largestDeviation(test::levelsDb({designed}, 40, 16000), test::levelsDb({converted}, 40, 16000)),
              0.3);
}

TEST_F(Pipeline, TheFilterSetListsOutputsInOrderAndNeedsEveryRate)
{
    const auto document = test::measuredProject(2, 1, {44100, 96000});
    document->chinfomap[0].output = 5;
    document->chinfomap[1].output = 3;
    // No filters have been designed yet, so there is nothing to build a set from.
    EXPECT_EQ(buildFilterSetXml(*document, "FIIR", false), nullptr);
    ASSERT_TRUE(test::optimize()) << user.transcript();

    // Writes each channel as its name, number and blocks, with FIR taps and IIR sections joined by
    // a plus. The set is used without a null check, so this may run only after the design has
    // succeeded.
    const auto describe = [&](int offset)
    {
        juce::String text;
        const auto xml = buildFilterSetXml(*document, "FIIR", false, offset);
        for (const auto* channel : xml->getChildByName(filterSetHeaderTag)->getChildIterator())
        {
            text << channel->getStringAttribute("Name") << " " << channel->getStringAttribute("Number") << ":";
            for (const auto* block : channel->getChildIterator())
                text << " " << block->getChildByName("FIR")->getStringAttribute("NbrOfTaps") << "+"
                     << block->getChildByName("IIR")->getNumChildElements();
            text << ". ";
        }
        return text.toStdString();
    };
    // Without an offset the number is the output plus one: outputs 3 and 5 become 4 and 6. Right
    // comes first because its output is lower, although its channel number is higher.
    EXPECT_EQ(describe(noChannelOffset),
              "Right 4: 920+30 920+30 2000+30 2000+30. Left 6: 920+30 920+30 2000+30 2000+30. ");
    // An offset of 0 moves the lowest output to number 1 and keeps the gaps, so outputs 3 and 5
    // become 1 and 3.
    EXPECT_THAT(describe(0), AllOf(HasSubstr("Right 1:"), HasSubstr("Left 3:")));

    // One rate without designed filters is enough to refuse the whole set.
    document->filterSampleRates.push_back(48000);
    EXPECT_EQ(buildFilterSetXml(*document, "FIIR", false), nullptr);
}

TEST_F(Pipeline, ADesignServerGivesTheSameFiltersAndADeadOneAnError)
{
    const auto document = test::measuredProject(2, 1);
    // This is a copy, so the job below cannot change it when it writes new filters into the
    // project.
    const auto local = document->getChannelFilters(1)->getFilters(test::roomRate).timeCorrFIR;

    // Held in an optional so that the server can be stopped in mid-test while the setting still
    // points to its address.
    std::optional<DesignServer> server(std::in_place);
    const test::ScopedSetting address(settings::dspServerUrl, server->getUrl());
    TonvaleDspManager::getInstance()->startFinalizeTimeCorrFilterJob(false, nullptr);
    test::waitForJobs();
    EXPECT_EQ(document->getChannelFilters(1)->getFilters(test::roomRate).timeCorrFIR, local) << user.transcript();

    server.reset();
    TonvaleDspManager::getInstance()->startFinalizeTimeCorrFilterJob(true, nullptr);
    test::waitForJobs();
    EXPECT_THAT(user.transcript(), AllOf(HasSubstr("The design server did not answer"),
                                         HasSubstr("FinalizeTimeCorrFilterJob completed with errors: ")));
    EXPECT_EQ(document->measurements.size(), 1u);
    // The failed run keeps the measurement but leaves the filters of both channels marked as out
    // of date.
    EXPECT_EQ(channelsWithStaleFilters(*document).size(), 2u);
}

TEST_F(Pipeline, AFaultyDesignServerIsAnError)
{
    using Response = DesignServer::Response;
    const design_exchange::Request request{{{48000}, {}, false, 48000, 16, 1.6f, 0.5f, true}};
    auto tooLoud = design_exchange::answer(request);
    // Everything else in this answer is genuine, so only its level can be the reason for refusing
    // it.
    analysis::scale(tooLoud[0][48000], 10);

    // The cases go from the outside in: an error status, bytes that cannot be decoded, a decodable
    // answer without filters, and a complete one that is ten times too loud.
    const std::pair<DesignServer::Handler, const char*> cases[] = {
        {[](auto&) {
             return Response{503, {}};
         },
         "HTTP status 503"},
        {[](auto&) {
             return Response{200, {"nonsense", 8}};
         },
         "not valid"},
        {[](auto&) {
             return Response{200, design_exchange::encode(design_exchange::Answer{{}})};
         },
         "not valid"},
        {[&](auto&) {
             return Response{200, design_exchange::encode(tooLoud)};
         },
         "not valid"}};

    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    for (const auto& [handler, text] : cases)
    {
        const DesignServer server(0, "127.0.0.1", handler);
        EXPECT_THAT([&] { design_exchange::askServer(server.getUrl(), request); }, failsWith(text));
    }

    // The system completes connections to a listening socket by itself, but nobody accepts or
    // answers here, so the request has to end through its timeout of one second.
    juce::StreamingSocket mute;
    ASSERT_TRUE(mute.createListener(0));
    const auto url = "http://127.0.0.1:" + juce::String(mute.getBoundPort());
    EXPECT_THAT([&] { design_exchange::askServer(url, request, std::chrono::seconds(1)); },
                failsWith("did not answer"));
}
