/*
 * Calls planChannelMap directly, with no window, and compares the planned channels, outputs and
 * lock flags with literal lists. A test writes to the amplifier's outputs and labels or to the
 * project's chinfomap, then calls plan, which fetches the device information again, so an edit
 * between two calls shows in the second result.
 */
#include "LevelsFixture.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{
struct ChannelMapPlanTest : testing::Test, ListedDevices<Amplifier>
{
    ChannelMapPlan plan(unsigned channels)
    {
        project.channels = channels;
        return planChannelMap(project, AudioManager::getInstance()->getDeviceInfo(0));
    }

    // Takes one field out of each record through a member pointer, so a single matcher can compare
    // the whole column and a failure prints all of it.
    template <typename Record, typename Value>
    static std::vector<Value> each(const std::vector<Record>& records, Value Record::*member)
    {
        std::vector<Value> values;
        std::ranges::transform(records, std::back_inserter(values), member);
        return values;
    }

    Amplifier& amplifier = devices[0];
    kavri::KavriDocument project;
};
} // namespace

TEST_F(ChannelMapPlanTest, ChannelsWithoutRecordsAreNamedByTheirPlaceInTheSystem)
{
    // The outputs exist but have no names, which leaves only the place to name a channel by. That
    // name depends on the channel count too: index 4 is "Surround Left" of six but "Rear Surround
    // Left" of eight, and three channels just get numbers.
    amplifier.outputs.assign(8, "");
    EXPECT_THAT(each(plan(3).channels, &ChannelRecord::name), ElementsAre("Channel #1", "Channel #2", "Channel #3"));
    EXPECT_EQ(plan(8).channels[4].name, "Rear Surround Left");

    const auto surround = plan(6).channels;
    EXPECT_THAT(each(surround, &ChannelRecord::name),
                ElementsAre("Front Left", "Front Right", "Center", "LFE", "Surround Left", "Surround Right"));
    EXPECT_THAT(each(surround, &ChannelRecord::output), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(each(surround, &ChannelRecord::isSubwoofer), ElementsAre(false, false, false, true, false, false));
}

TEST_F(ChannelMapPlanTest, AStoredNameBeatsALabelWhichBeatsTheOutputsName)
{
    amplifier.outputs = {"A", "B", "C"};
    amplifier.labels = {{0, "Label A"}, {1, "Label B"}};
    // Channel 1 has a record, but its empty name and noOutput count as nothing stored: the name
    // comes from the label and the output from the position, 1.
    project.chinfomap = {{0, {"Mine", 0}}, {1, {"", kavri::KavriDocument::noOutput}}};

    // The fourth channel has no output to take anything from.
    const auto channels = plan(4).channels;
    EXPECT_THAT(each(channels, &ChannelRecord::name), ElementsAre("Mine", "Label B", "C", "Surround Right"));
    EXPECT_THAT(each(channels, &ChannelRecord::output), ElementsAre(0, 1, 2, 3));
}

TEST_F(ChannelMapPlanTest, AnUnusableIndexFallsBackToThePosition)
{
    // A single bad index is replaced by its position: {1, 0, -4} becomes {1, 0, 2}. Duplicates
    // drop the whole list, also when the replacement causes them: {1, -1, 0} would become {1, 1,
    // 0}, so the result is {0, 1, 2}.
    const std::pair<std::vector<int>, std::vector<int>> cases[]{{{2, 0, 1}, {2, 0, 1}},
                                                                {{1, 0, -4}, {1, 0, 2}},
                                                                {{1, 0, INT_MAX}, {1, 0, 2}},
                                                                {{2, 2, 0}, {0, 1, 2}},
                                                                {{1, -1, 0}, {0, 1, 2}}};
    for (const auto& [given, used] : cases)
    {
        amplifier.outputs.clear();
        for (const int index : given)
            amplifier.outputs.push_back(R"({"name": "Out", "index": )" + std::to_string(index) + "}");
        EXPECT_THAT(each(plan(3).outputs, &OutputChannelInfo::index), ElementsAreArray(used));
    }
}

TEST_F(ChannelMapPlanTest, TheEditionDecidesWhatADevicesNamesSettle)
{
    using enum ChannelMapPlan::Control;
    EXPECT_EQ(plan(2).lockFlags, 0);

    amplifier.outputs = {"Main", "Bass#SUB"};
    // The record calls channel 0 the subwoofer while the device marks output 1, so the flags show
    // which side won.
    project.chinfomap = {{0, {"", 0, 0, true}}, {1, {"", 1}}};
    project.customSystem = true;
    EXPECT_EQ(plan(2).lockFlags, name | output | subwoofer);
    EXPECT_THAT(each(plan(2).channels, &ChannelRecord::isSubwoofer), ElementsAre(false, true));

    const test::ScopedFeatures userDecides{features::deviceDefinesSpeakers.is(false)};
    EXPECT_EQ(plan(2).lockFlags, 0);
    EXPECT_THAT(each(plan(2).channels, &ChannelRecord::isSubwoofer), ElementsAre(true, false));
    // Outside a custom system the subwoofer choice stays locked even though the edition leaves the
    // rest to the user.
    project.customSystem = false;
    EXPECT_EQ(plan(2).lockFlags, subwoofer);
}
