/*
 * Works the channel rows of the levels page with clicks and keys, then checks what reached the
 * fake amplifier, the project's chinfomap and the rows themselves. A test first prepares the
 * project and the amplifier and then calls show, because the page takes its starting values on
 * entry. Changes that would cost measurements go through the scripted prompts, whose answers have
 * to be set before the change is made.
 */
#include "LevelsFixture.h"
#include "model/hub/DataProxy.h"

using juce::KeyPress;
using testing::ElementsAre;

namespace
{
struct ChannelMapTest : LevelsFixture
{
    // Item ids are the output plus one because a JUCE combo box keeps id 0 for "nothing selected".
    // The selection is announced asynchronously by default, so the messages have to be delivered
    // before a result can be checked.
    void chooseOutput(std::size_t index, int output)
    {
        test::widget<juce::ComboBox>(row(index)).setSelectedId(output + 1);
        test::deliverMessages();
    }

    // An empty measurement is enough to make a change ask for confirmation. The unlocking lets a
    // test see whether filter design is locked again afterwards.
    void pretendMeasured()
    {
        project->measurements[0] = new kavri::MultiChannelMeasurement;
        WorkflowManager::getInstance()->unlockUpTo(PageKind::filterDesign);
    }

    // Gives -1 when nothing plays. Looking at the first entry is enough, since the list repeats
    // one channel.
    int playingChannel() const { return amplifier.signal ? static_cast<int>(amplifier.signal->channels.at(0)) : -1; }
};
} // namespace

TEST_F(ChannelMapTest, OneSignalPlaysAtATimeAndTheKeysMoveIt)
{
    project->chinfomap[2].isSubwoofer = true;
    show();
    EXPECT_TRUE(window.isOpen(PageKind::measurements));

    clickIn(1, "Play");
    ASSERT_TRUE(amplifier.signal);
    // The parentheses make this 3600 entries that all name channel 1, not a list of two numbers.
    EXPECT_EQ(amplifier.signal->channels, std::vector(3600, 1u));
    EXPECT_EQ(amplifier.signal->kind, Amplifier::Stimulus_kNoise);
    EXPECT_FALSE(test::widget(row(1), "Subwoofer").isEnabled());
    // While row 1 plays, a click in another row must change nothing.
    clickIn(0, "Play");
    EXPECT_EQ(playingChannel(), 1);

    // The arrow takes the running signal along to row 2, where the kind changes because that
    // channel is a subwoofer. One more step wraps round to row 0.
    press(KeyPress::downKey);
    ASSERT_EQ(playingChannel(), 2);
    EXPECT_EQ(amplifier.signal->kind, Amplifier::Stimulus_kSubwooferLevelCalibration);
    press(KeyPress::downKey);
    EXPECT_EQ(playingChannel(), 0);

    // Once space has stopped the signal, the arrow moves only the highlight, here from row 0 up to
    // row 2 by wrapping. The next space plays whichever row is highlighted.
    press(KeyPress::spaceKey);
    press(KeyPress::upKey);
    EXPECT_EQ(playingChannel(), -1);
    EXPECT_TRUE(row(2).isHighlighted() && row(0).isEnabled());
    press(KeyPress::spaceKey);
    EXPECT_EQ(playingChannel(), 2);
    clickIn(2, "Play");
    EXPECT_EQ(playingChannel(), -1);
}

TEST_F(ChannelMapTest, TheSignalEndsWithItsListItsPageOrItsMap)
{
    // Proceed has to come last: it leaves the page, and the loop needs the rows for its next click
    // on Play.
    const std::function<void()> endings[]{[&] { amplifier.signal->callback->stimulusCompleted(); },
                                          [] { DataProxy::getInstance()->dataRefreshed(); },
                                          [&] { test::click(window.button("Proceed")); }};
    show();
    for (const auto& end : endings)
    {
        clickIn(1, "Play");
        ASSERT_EQ(playingChannel(), 1);
        end();
        test::deliverMessages();
        EXPECT_EQ(playingChannel(), -1);
    }
}

TEST_F(ChannelMapTest, ARefusedSignalIsExplainedAndLeavesTheRowsUsable)
{
    show();
    // A failure text makes playStimulus refuse and is also what getLastErrorMessage returns, so
    // the prompt has to show this very word.
    amplifier.failure = "Muted";
    clickIn(0, "Play");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title + "/" + prompts.shown[0].text, "Play error/Play stimulus failed:\nMuted");

    amplifier.failure.clear();
    clickIn(1, "Play");
    EXPECT_EQ(playingChannel(), 1);
}

TEST_F(ChannelMapTest, GainsReachTheChannelsOutputAndTheProject)
{
    const test::ScopedFeatures readout{features::channelGainReadout.is(true)};
    // Sending channel 0 to output 3 tells the two numbers apart: a gain filed under the channel
    // would land on output 0.
    project->chinfomap[0].output = 3;
    amplifier.attenuations[3] = 1.5f;
    show();
    EXPECT_EQ(project->chinfomap[0].attenuation, 1.5f);

    // The left key adds 1 to the attenuation, so 1.5 becomes 2.5, and the readout shows it as a
    // gain of -2.5.
    press(KeyPress::leftKey);
    EXPECT_EQ(amplifier.attenuations[3], 2.5f);
    EXPECT_EQ(project->chinfomap[0].attenuation, 2.5f);
    EXPECT_NO_THROW(test::widget(row(0), "-2.5"));
    test::saveScreenshot(window, "levels-custom");

    // Four steps from 2.5 pass 1.5 and 0.5 and would then go below zero, so the last two check the
    // stop at 0.
    for (int step = 0; step < 4; ++step)
        press(KeyPress::rightKey);
    EXPECT_EQ(amplifier.attenuations[3], 0);
    EXPECT_NO_THROW(test::widget(row(0), "0.0"));

    auto& gain = test::widget(row(1), "Gain");
    // The drag ends at a negative x, and the attenuation stops at the amplifier's maximum of 24.
    test::drag(gain, {gain, {-20, 12}});
    EXPECT_EQ(amplifier.attenuations[1], 24);
}

TEST_F(ChannelMapTest, WithoutAttenuationThereIsNoGainToChange)
{
    amplifier.maxAttenuation = 0;
    // A gain left over from another device must not survive on one that cannot attenuate, so
    // entering the page sets it to 0.
    project->chinfomap[0].attenuation = 5;
    show();
    press(KeyPress::leftKey);
    press(KeyPress::rightKey);

    EXPECT_THAT(test::findWidgets(window, "Gain"), testing::IsEmpty());
    EXPECT_THAT(amplifier.attenuations, testing::IsEmpty());
    EXPECT_EQ(project->chinfomap[0].attenuation, 0);
}

TEST_F(ChannelMapTest, EachOutputKeepsItsGainWhenChannelsMove)
{
    amplifier.attenuations = {{0, 1.0f}, {1, 2.0f}, {3, 4.0f}};
    show();

    // Output 1 belongs to channel 1, so the two channels swap, while output 3 is free and channel
    // 2 simply moves there. The gains stay with the outputs: channel 0 now has 2, channel 1 has 1
    // and channel 2 has 4.
    chooseOutput(0, 1);
    chooseOutput(2, 3);
    EXPECT_THAT(amplifier.streamOutputs, ElementsAre(1, 0, 3));
    for (const auto& [channel, record] : project->chinfomap)
        EXPECT_EQ(record.attenuation, amplifier.attenuations[record.output]) << channel;
    EXPECT_EQ(prompts.transcript(), "");
}

TEST_F(ChannelMapTest, CancelKeepsTheMeasurementsAndTheRow)
{
    show();
    pretendMeasured();
    project->modified = false;
    show();

    // No answers are scripted, so both prompts count as refused. The box must then return to id 1,
    // which is output 0.
    chooseOutput(0, 1);
    clickIn(1, "Subwoofer");
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_FALSE(project->modified);
    EXPECT_EQ(test::widget<juce::ComboBox>(row(0)).getSelectedId(), 1);
    EXPECT_EQ(row(1).getRecord(), project->chinfomap[1]);
    EXPECT_THAT(amplifier.streamOutputs, ElementsAre(0, 1, 2));
    EXPECT_TRUE(window.isOpen(PageKind::filterDesign));
}

TEST_F(ChannelMapTest, AConfirmedChangeDiscardsTheMeasurementsButNotTheChannels)
{
    project->chinfomap[2].isNoEq = true;
    show();
    // Copied after show, so that whatever entering the page puts in the records is included.
    // Comparing the whole map then proves that only the edited field changed and that channel 2
    // kept its isNoEq.
    auto expected = project->chinfomap;
    prompts.answers = {true, true};

    pretendMeasured();
    clickIn(1, "Subwoofer");
    expected[1].isSubwoofer = true;
    EXPECT_EQ(project->chinfomap, expected);

    // The first confirmed change has thrown the measurements away, so they are needed again for
    // the second.
    pretendMeasured();
    chooseOutput(0, 3);
    expected[0].output = 3;
    EXPECT_EQ(project->chinfomap, expected);
    EXPECT_TRUE(project->measurements.empty());
    EXPECT_TRUE(window.isOpen(PageKind::measurements));
    EXPECT_FALSE(window.isOpen(PageKind::filterDesign));
}

TEST_F(ChannelMapTest, OnlyACustomSystemsChannelsCanBeRenamedAndNeverToNothing)
{
    // Where renaming is not allowed no editor opens, the loop finds nothing and the name comes
    // back unchanged, so the same steps serve both kinds of system.
    const auto rename = [&](const char* name)
    {
        clickIn(0, "ChannelName");
        for (auto* editor : test::findWidgets<juce::TextEditor>(window))
            editor->setText(name);
        press(KeyPress::returnKey);
        return project->chinfomap[0].name;
    };

    show();
    EXPECT_EQ(rename("Horn"), "Horn");
    EXPECT_EQ(rename(""), "Horn");
    project->customSystem = false;
    show();
    EXPECT_EQ(rename("Panel"), "Horn");
}

TEST_F(ChannelMapTest, TheSelectedRowIsScrolledIntoView)
{
    project->channels = 16;
    amplifier.outputs.assign(16, "");
    show();

    const auto& viewPort = test::widget<juce::Viewport>(test::widget<ChannelMapsComponent>(window));
    // Up from the first row wraps to the last, which scrolls to the bottom. The second press
    // selects row 14, already in view, so nothing may move.
    press(KeyPress::upKey);
    EXPECT_EQ(viewPort.getViewArea().getBottom(), row(15).getBottom());
    press(KeyPress::upKey);
    EXPECT_EQ(viewPort.getViewArea().getBottom(), row(15).getBottom());
    test::saveScreenshot(window, "levels-scrolled");
}
