/*
 * Tests the task bar in the header: what it draws for running tasks, what its cancel button
 * reaches and where it is placed. The task manager is shared by the whole process, and its changes
 * reach the bar through messages, so a test delivers these before it looks. Scrolling of long
 * texts and the layout of the header are checked by numbers alone.
 */
#include "core/TaskManager.h"
#include "support/MessageLoop.h"
#include "support/WorkflowWindow.h"

#include <gmock/gmock.h>

using namespace test;

namespace
{
struct TaskBar : testing::Test
{
    TaskBar() { showOnScreen(taskBar, 450, 70); }
    ~TaskBar() override
    {
        // Tasks left in the shared manager would show up in the next test. The messages about
        // their removal are delivered while the bar still exists.
        for (const auto& [id, task] : tasks.getTasks())
            tasks.removeTask(id);
        deliverMessages();
    }

    ProgressBarComponent& bar() { return widget<ProgressBarComponent>(taskBar); }

    // Declared before the bar, so it is in place when the bar is built and is removed after it.
    ScopedLook look;
    TaskManager& tasks = *TaskManager::getInstance();
    TaskBarComponent taskBar;
};
} // namespace

TEST_F(TaskBar, ShowsProgressOrMovingStripesAndGoesWithTheLastTask)
{
    const auto id = tasks.addTask("Working", true);
    deliverMessages();
    saveScreenshot(taskBar, "task-bar-busy");
    const auto stripes = takeScreenshot(bar());
    EXPECT_TRUE(runUntil([&] { return !haveSamePixels(stripes, takeScreenshot(bar())); }));

    tasks.updateTask(id, 0.5f);
    deliverMessages();
    ASSERT_EQ(bar().getBounds(), juce::Rectangle(50, 43, 350, 19));
    // The bar is 350 wide, so a progress of 0.5 fills 175 pixels: column 174 is the last filled
    // one and 175 the first empty one.
    EXPECT_EQ(takeScreenshot(bar()).getPixelAt(174, 1), juce::Colour(0xff858b98));
    EXPECT_EQ(takeScreenshot(bar()).getPixelAt(175, 1), juce::Colours::white);

    tasks.removeTask(id);
    EXPECT_TRUE(runUntil([&] { return findWidgets<ProgressBarComponent>(taskBar).empty(); }));
}

TEST_F(TaskBar, CancelStopsEachTaskThatAllowsIt)
{
    const auto scan = tasks.addTask("Scanning", true);
    deliverMessages();
    EXPECT_TRUE(findWidgets(taskBar, "Cancel").empty());

    const auto cancellable = {tasks.addCancellableTask("Loading", false), tasks.addCancellableTask("Sending", false)};
    deliverMessages();
    saveScreenshot(taskBar, "task-bar-cancellable");
    // One click cancels both tasks that allow it and leaves the scan running.
    click(widget(taskBar, "Cancel"));
    for (const auto id : cancellable)
        EXPECT_TRUE(tasks.findTask(id)->isCancelled());
    EXPECT_FALSE(tasks.findTask(scan)->isCancelled());
}

TEST(TextScroller, ALongTextRestsRunsToItsEndAndJumpsBack)
{
    // A text that fits is centred: (300 - 100) / 2 = 100.
    EXPECT_EQ(TextScroller(100, 300).getOffset(), 100);

    TextScroller scroller(400, 300);
    // The text rests at 3 for 50 ticks, then moves by 2 per tick: 1 after the first, and 1 - 2 *
    // 53 = -105 at the end. There it rests for another 50 ticks, and the next one returns it to 3.
    for (const auto& [ticks, offset] : {std::pair{50, 3}, {1, 1}, {53, -105}, {50, -105}, {1, 3}})
    {
        for (int tick = 0; tick < ticks; ++tick)
            scroller.tick();
        EXPECT_EQ(scroller.getOffset(), offset);
    }
}

TEST(Header, KeepsTheTaskBarsWidthWhenItBecomesNarrowerThanThat)
{
    HeaderWindow header;
    // The width is half the header's less 50, centred: 1280 gives 590 at x = 345. At 150 this
    // would be 25, but the bar stays 200 wide and starts at (150 - 200) / 2 = -25.
    for (const auto& [headerWidth, place] : {std::pair{1280, juce::Rectangle(345, 5, 590, 70)},
                                             {1000, {275, 5, 450, 70}},
                                             {500, {150, 5, 200, 70}},
                                             {150, {-25, 5, 200, 70}}})
    {
        header.setSize(headerWidth, 80);
        EXPECT_EQ(widget<TaskBarComponent>(header).getBounds(), place) << headerWidth;
    }
}
