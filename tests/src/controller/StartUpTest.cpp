/*
 * Checks that a later launch hands its command line to the running one, and how a window position
 * is parsed.
 */
#include "controller/SingleInstance.h"
#include "controller/WindowPlacement.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

TEST(SingleInstance, ASecondLaunchSignalsTheFirstForAsLongAsThatRuns)
{
    juce::String heard;
    {
        const SingleInstance first({}, [&](const juce::String& commandLine) { heard = commandLine; });
        const SingleInstance second("room.kprj", {});
        EXPECT_TRUE(first.isFirst() && !second.isFirst());
        EXPECT_TRUE(test::runUntil([&] { return heard == "room.kprj"; }));
    }
    // The first instance ended with the block above, so its role is free again.
    EXPECT_TRUE(SingleInstance({}, [](const auto&) {}).isFirst());
}

TEST(WindowPosition, NeedsASize)
{
    // Mixed separators are accepted, and an x of -10 is raised to 0.
    EXPECT_EQ(parseWindowPosition(" -10,20;800 600"), juce::Rectangle(0, 20, 800, 600));
    for (const auto* malformed : {"", "100;200", "100, 200, 800, 600", "a,b,c,d"})
        EXPECT_EQ(parseWindowPosition(malformed), std::nullopt) << malformed;
}
