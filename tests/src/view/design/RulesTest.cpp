/*
 * Checks three rules of the design page as tables of input and expected output, without a window
 * or a document: detaching a channel from its group, accepting a stored group table, and trimming
 * a target's breakpoints.
 */
#include "view/pages/design/GroupEdits.h"
#include "view/pages/design/TargetApplication.h"

#include <gtest/gtest.h>

using kavri::ChannelGroups;

TEST(GroupEdits, ADetachedChannelGetsAGroupThatNobodyElseHas)
{
    // A new group takes the lowest free key: with 0 and 2 in use, channel 2 gets 1. If channel 0
    // leaves {0, 1, 2}, it keeps key 0 and the others move to key 2.
    const struct
    {
        ChannelGroups before;
        unsigned channel;
        ChannelGroups after;
    } cases[] = {{{{0, {0, 1, 2}}}, 1, {{0, {0, 2}}, {1, {1}}}},
                 {{{0, {0, 1, 2}}}, 0, {{0, {0}}, {2, {2, 1}}}},
                 {{{1, {0, 1}}}, 1, {{0, {1}}, {1, {0}}}},
                 {{{0, {0, 2}}, {2, {1}}}, 2, {{0, {0}}, {1, {2}}, {2, {1}}}},
                 {{{0, {0}}}, 0, {{0, {0}}}}};

    for (const auto& [before, channel, after] : cases)
        EXPECT_EQ(withChannelDetached(before, channel), after);
}

TEST(GroupEdits, AStoredTableMustHoldEveryChannelOnce)
{
    EXPECT_TRUE(holdsEveryChannelOnce({{0, {}}, {7, {2, 0, 1}}}, 3));
    // Counting is not enough: three of these tables have three entries, but repeat a channel or
    // name channel 9.
    for (const ChannelGroups& table :
         {ChannelGroups{{0, {0, 1}}}, {{0, {0, 1}}, {1, {1}}}, {{0, {0, 1, 9}}}, {{0, {0, 1, 2}}, {1, {2}}}})
        EXPECT_FALSE(holdsEveryChannelOnce(table, 3));
}

TEST(TargetTrimming, KeepsWhatTheChartCanShow)
{
    using Points = std::vector<kavritoolbox::targetBreakPointS>;
    // The first point past the upper end is pulled back to 21025, unless the point before it
    // already lies higher, as 21800 does.
    const std::pair<Points, Points> cases[] = {{{{20000, -1}, {23000, -2}, {24000, -3}}, {{20000, -1}, {21025, -2}}},
                                               {{{21800, -1}, {24000, -3}}, {{21800, -1}}},
                                               {{{14.9f, 1}, {15, 2}, {100, 0}}, {{15, 2}, {100, 0}}},
                                               {{{5, 1}, {12, 2}}, {}},
                                               {{}, {}}};

    for (auto [points, expected] : cases)
    {
        trimBreakpoints(points, 22050, 10, 22050);
        EXPECT_EQ(points, expected);
    }
}
