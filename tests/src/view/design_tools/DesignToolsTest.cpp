/*
 * Calls the design tools directly, without the design page, on a measured project with two
 * channels. ScriptedPrompts answers their questions from the files and answers queued in advance,
 * and keeps a transcript; inDialog operates the tools that open a modal window. Results are
 * checked in the document, in the files written and in which channels have stale filters. Tests
 * that need finished filters run test::optimize first, which also clears the stale marks, so that
 * later ones come from the edit under test.
 */
#include "view/pages/design/tools/DesignTools.h"
#include "core/ApplicationFolders.h"
#include "dsp/design/DesignState.h"
#include "dsp/design/FilterSetXml.h"
#include "fixtures/Projects.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"
#include "support/WorkflowWindow.h"
#include "view/pages/design/tools/CrossoverWindowComponent.h"
#include "view/pages/design/tools/DelayGainPopup.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

constexpr unsigned group[] = {0, 1};

// ScopedLook is a base class, so it is set up before the members and outlives them.
class DesignTools : public testing::Test, private test::ScopedLook
{
protected:
    // The click must open the label's editor, or there is no current editor to write to. Passing
    // false to hideEditor keeps the typed text instead of discarding it.
    static void type(juce::Label& label, const juce::String& text)
    {
        test::click(label);
        label.getCurrentTextEditor()->setText(text);
        label.hideEditor(false);
    }

    /** Opens a modal tool, and works on its content once that shows. */
    template <typename Content>
    static void inDialog(const std::function<void()>& tool, const std::function<void(Content&)>& work)
    {
        // Posted before the tool is called, since the tool returns only when its dialog has
        // closed; the message is then handled by the dialog's own loop. For the same reason the
        // reference to work stays valid.
        juce::MessageManager::callAsync(
            [&]
            {
                auto* dialog = juce::Component::getCurrentlyModalComponent();
                test::runFor(std::chrono::milliseconds(100));
                work(test::widget<Content>(*dialog));
            });
        tool();
    }

    const kavri::KavriDocument::Ptr document = test::measuredProject(2, 1);
    const test::TemporaryFolder folder;
    test::ScriptedPrompts user;
};

} // namespace

TEST_F(DesignTools, ATargetFileComesBackByteForByte)
{
    // The names show how the suffix is handled: "first" is saved as first.txt, and "second.dat"
    // becomes second.txt.
    user.files = {folder / "first", folder / "first.txt", folder / "second.dat"};
    saveTargets(group);
    const auto loaded = loadTarget(group);
    ASSERT_TRUE(loaded) << user.transcript();
    // Puts the loaded target into the document, so that the second save writes what was read from
    // the file.
    document->setChannelTarget(0, *loaded);
    saveTargets(group);
    EXPECT_TRUE((folder / "second.txt").hasIdenticalContentTo(folder / "first.txt"));

    (folder / "bare.txt").replaceWithText("BREAKPOINTS\n30 2\n18000 -3\nHPSLOPEON\n1\n");
    user.files = {folder / "bare.txt"};
    const auto completed = loadTarget(group).value();
    // The file gives no limits, which are filled in as 20 and 20025, and no high-pass frequency,
    // which comes out as in the target loaded before. The high pass stays off although the file
    // says 1.
    EXPECT_EQ(std::tuple(completed.lowLimitHz, completed.highLimitHz, completed.HPSlopeOn, completed.f_HP),
              std::tuple(20.0f, 20025.0f, false, loaded->f_HP));

    // bare.txt is a file and not a folder, so nothing can be written below it.
    user.files = {folder / "bare.txt/below"};
    saveTargets(group);
    EXPECT_EQ(user.shown.back().title, "Save failed");
}

TEST_F(DesignTools, TheAutomaticTargetAsksFirst)
{
    // Refusing yields no target. Accepting yields the one that the untouched project already
    // holds.
    user.answers = {false, true};
    EXPECT_EQ(automaticTarget(group), std::nullopt);
    EXPECT_EQ(automaticTarget(group), document->chtargets.at(0));
}

TEST_F(DesignTools, AFilterFileOpensWithStandardTools)
{
    ASSERT_TRUE(test::optimize());
    const auto filters = getApplicationFolder(FolderType::Filters);
    const test::ScopedSetting passPhrase(settings::filterFilePassPhrase, "abc");
    const test::ScopedSetting secret(settings::filterFileSecret, "................0123456789abcdef");
    const test::ScopedSetting plain(settings::filterPlainCopy, true), model(settings::filterModelCopy, true);

    // What a broken save left is not carried into the next.
    const auto temporary = filters.getChildFile("a&b v1.2.filter_tmp");
    temporary.replaceWithText("stale");
    // The first choice lies outside the Filters folder and is turned down with a prompt; the
    // second is then asked for within the same save.
    user.files = {folder / "outside", filters.getChildFile("a&b v1.2.filter")};
    saveFilterFile();
    EXPECT_FALSE(temporary.exists());
    EXPECT_THAT(user.transcript(), HasSubstr("Non default folder selected"));
    // The title loses the ampersand but keeps the dot, while the file names below keep the
    // ampersand and turn the inner dot into an underscore.
    EXPECT_EQ(document->title, "a_b v1.2");
    EXPECT_THAT(filters.getChildFile("a&b v1_2_model.xml").loadFileAsString().toStdString(), HasSubstr("isBinaryData"));

    // Undoes the file's layers from the outside in: base64, AES-128 in OFB mode, then gzip. The
    // key and the initialisation vector are written out in hex, so they must be changed together
    // with the two settings above. The path is passed as $0, which spares it any quoting in the
    // script.
    juce::ChildProcess shell;
    shell.start(juce::StringArray{"sh", "-c",
                                  "base64 -d \"$0\" | openssl enc -d -aes-128-ofb -K 900150983cd24fb0d6963f7d28e17f72 "
                                  "-iv 30313233343536373839616263646566 | gunzip",
                                  filters.getChildFile("a&b v1_2.filter").getFullPathName()});
    const auto deciphered = juce::parseXML(shell.readAllProcessOutput());
    ASSERT_NE(deciphered, nullptr);
    // With false as its last argument the comparison also insists on the order of the attributes.
    EXPECT_TRUE(deciphered->isEquivalentTo(buildFilterSetXml(*document, "FIIR", false).get(), false));

    // Makes the save fail after the user has agreed to overwrite; the file that was there has to
    // survive unchanged.
    const test::ScopedSetting tooShort(settings::filterFileSecret, "short");
    const auto before = filters.getChildFile("a&b v1_2.filter").loadFileAsString();
    user.files = {filters.getChildFile("a&b v1.2")};
    user.answers = {true};
    saveFilterFile();
    EXPECT_THAT(user.transcript(), AllOf(HasSubstr("File already exists"), HasSubstr("Save failed")));
    EXPECT_EQ(filters.getChildFile("a&b v1_2.filter").loadFileAsString(), before);
}

TEST_F(DesignTools, TheSpectrumExportHoldsEachChannelOverHertz)
{
    // The title must not lead out of the folder: the suggested name drops the "../" part.
    document->title = "../room";
    user.files = {folder / "spectra.xml"};
    exportSpectrum();
    EXPECT_THAT(user.shown.front().text.toStdString(), testing::EndsWith("/Filters/room_spectrum"));

    const auto root = juce::parseXML(folder / "spectra.xml");
    const auto* second = root->getChildByName("SpectrumXML")->getChildByName("Spectra")->getChildElement(1);
    // One point per hertz with both ends included: 24000 - 0 + 1 = 24001.
    EXPECT_EQ(second->getIntAttribute("nbrOfPoints"), 24001);
    EXPECT_THAT(second->getChildElementAllSubText("freqVectHz", {}).toStdString(),
                AllOf(testing::StartsWith("[0 1 2 "), testing::EndsWith(" 24000]")));
    // The text opens with a bracket, which has to go before the first number can be read.
    EXPECT_EQ(second->getChildElementAllSubText("dBSpectrum", {}).substring(1).getFloatValue(),
              document->chdata[1]->avgSpectrum[0]);
}

TEST_F(DesignTools, AGainAndADelayAreBuiltIntoTheFiltersOnlyOnOk)
{
    ASSERT_TRUE(test::optimize());
    // A copy, because the design further down replaces the response.
    const auto plain = document->getChannelFilters(1)->getFilters(test::roomRate).mixedPhaseFIIRImpResponse;

    const auto edit = [&](const juce::String& delay, const juce::String& button)
    {
        inDialog<DelayGainPopup>(showDelayGainEditor,
                                 [&](DelayGainPopup& popup)
                                 {
                                     auto& preCompute = test::widget<juce::ToggleButton>(popup);
                                     // After an OK the switch is already on when the dialog opens
                                     // again, and a click would turn it off.
                                     if (!preCompute.getToggleState())
                                         test::click(preCompute);
                                     // Index 1 is the field of the second channel, the one that
                                     // all checks below look at.
                                     type(*test::findWidgets<juce::Label>(popup, "gain")[1], "-6");
                                     type(*test::findWidgets<juce::Label>(popup, "delay")[1], delay);
                                     test::saveScreenshot(popup, "delay_and_gain");
                                     test::click(test::widget<juce::Button>(popup, button));
                                 });
    };

    edit("1", "Cancel");
    EXPECT_TRUE(channelsWithStaleFilters(*document).empty() && document->chdata[1]->gainOverride_dB == 0);

    edit("1", "OK");
    ASSERT_TRUE(test::optimize());
    const auto& trimmed = document->getChannelFilters(1)->getFilters(test::roomRate).mixedPhaseFIIRImpResponse;
    double error = 0;
    // A delay of 1 ms is 48 taps at 48 kHz, and -6 dB is a factor of 10^(-6/20) = 0.5012. Shifted
    // back and divided by that, the new response has to match the plain one. The bound adds 48 to
    // tap, as subtracting it from an unsigned size could wrap.
    for (std::size_t tap = 0; tap + 48 < trimmed.size(); ++tap)
        error += std::pow(trimmed[tap + 48] / 0.5012 - plain[tap], 2);
    EXPECT_LT(error, 1e-3) << "the sections fit a tail that begins 1 ms earlier, and no more may differ";

    const auto xml = buildFilterSetXml(*document, "FIIR", false);
    const auto* channel = xml->getChildByName(filterSetHeaderTag)->getChildElement(0);
    // Both attributes read "0", as gain and delay are already part of the filter and would
    // otherwise count twice.
    EXPECT_EQ(channel->getStringAttribute("GaindB") + channel->getStringAttribute("Delayms"), "00");

    // The entry is cut to the limit of 10 ms. The design above had cleared the marks, so channel 1
    // is stale through this edit alone.
    edit("99", "OK");
    EXPECT_EQ(document->chdata[1]->delayOverride_ms, 10);
    EXPECT_THAT(channelsWithStaleFilters(*document), ElementsAre(1));
}

TEST_F(DesignTools, ACrossoverEditMakesThatChannelStale)
{
    ASSERT_TRUE(test::optimize());
    document->modified = false;

    bool changed = false;
    inDialog<crossoverWindowComponent>([&] { changed = showCrossoverSettings(); },
                                       [&](crossoverWindowComponent& table)
                                       {
                                           // Index 3 is the high pass of channel 1, as the target
                                           // checked below shows: 2 * 1 + 1 = 3.
                                           auto& cutOff = *test::findWidgets<juce::Label>(table, "cutOff")[3];
                                           // "loud" is no number and "2" is not accepted either,
                                           // so both fall back to the 120 entered first.
                                           for (const auto* text : {"120", "loud", "2"})
                                               type(cutOff, text);
                                           EXPECT_EQ(cutOff.getText(), "120.0");
                                           test::click(*test::findWidgets<juce::ToggleButton>(table)[3]);
                                           test::saveScreenshot(table, "crossovers");
                                           test::click(test::widget<juce::Button>(table, "Apply"));
                                       });

    const auto& target = document->chtargets.at(1);
    EXPECT_TRUE(changed && document->modified && target.HPSlopeOn && target.f_HP == 120);
    EXPECT_THAT(channelsWithStaleFilters(*document), ElementsAre(1));
    EXPECT_TRUE(test::optimize()) << user.transcript();
}
