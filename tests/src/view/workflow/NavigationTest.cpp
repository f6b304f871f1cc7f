/*
 * Drives the workflow window with clicks and checks which page is current, which buttons are
 * enabled and what a page is told. The pages are mostly empty, because the steps, the buttons and
 * the shared workflow() state are what matters. Steps open through unlockUpTo() and close through
 * resetPages(), and a running job locks navigation until the pool is idle again. One test leaves
 * the workflow aside and checks how PageContent divides its room.
 */
#include "Fixtures.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>

using namespace test;
using enum PageKind;

TEST(Navigation, TheMouseReachesOnlyTheStepsThatAreOpen)
{
    WorkflowWindow window(sixEmptyPages());
    EXPECT_TRUE(findWidgets(window, "Back").empty());
    // Step 2 is still locked, so the click must change nothing.
    window.clickStep(2);
    EXPECT_EQ(workflow().getCurrentPage(), 0);

    // The return value is the index of the page: levels is third among the six, hence 2.
    EXPECT_EQ(workflow().unlockUpTo(levels), 2);
    window.clickStep(2);
    EXPECT_EQ(workflow().getCurrentPage(), 2);
    click({window.stepBar(), {100, StepList::rowTop(1)}});
    EXPECT_EQ(workflow().getCurrentPage(), 2) << "the line between two rows belongs to neither";
    click(window.button("Back"));
    EXPECT_EQ(workflow().getCurrentPage(), 1);

    workflow().resetPages();
    click(window.button("Proceed"));
    // The reset has locked step 2 again, so the click leaves the workflow on page 1, although this
    // step was open before.
    window.clickStep(2);
    EXPECT_EQ(workflow().getCurrentPage(), 1);

    window.clickStep(0);
    click(window.button("Proceed"));
    EXPECT_EQ(workflow().getCurrentPage(), 1) << "a reset leaves the first two steps open";
}

TEST(Navigation, IsLockedWhileAJobRuns)
{
    WorkflowWindow window(sixEmptyPages());
    workflow().unlockUpTo(levels);
    window.clickStep(1);
    const auto buttons = {"Proceed", "Back", "Load project", "Save project"};
    {
        // The job lasts as long as this scope; the wait after it lets the window hear that the
        // pool is idle.
        const RunningJob job;
        window.clickStep(2);
        EXPECT_EQ(workflow().getCurrentPage(), 1);
        for (const auto* caption : buttons)
            EXPECT_FALSE(window.button(caption).isEnabled()) << caption;
    }

    ASSERT_TRUE(waitForIdlePool());
    for (const auto* caption : buttons)
        EXPECT_TRUE(window.button(caption).isEnabled()) << caption;
    window.clickStep(2);
    EXPECT_EQ(workflow().getCurrentPage(), 2);
    // Steps are open up to levels, which is page 2, so Proceed was enabled on page 1 and is
    // disabled here.
    EXPECT_FALSE(window.button("Proceed").isEnabled()) << "the next step is still locked";
}

TEST(Navigation, BuildsAPageOnceAndTellsItWhatHappens)
{
    // Writes each call into a string owned by the test, so that one comparison covers both the
    // number and the order of the calls.
    struct RecordingPage final : WorkPage
    {
        explicit RecordingPage(std::string& record) : WorkPage(inputs, "Mic config", ImageId::mic), events(record) {}
        void initContent() override { events += "build "; }
        void pageShown() override { events += "show "; }
        void pageHidden() override { events += "hide "; }
        void setPageEnabled(bool jobsRunning) override { events += jobsRunning ? "busy " : "idle "; }
        std::string& events;
    };

    // Declared before the window, because the page holds a reference to it and must not outlive
    // it.
    std::string events;
    WorkflowWindow window({emptyPage(setup), [&] { return std::make_unique<RecordingPage>(events); }});
    window.setSize(100, 100);
    window.goTo(inputs);
    EXPECT_EQ(events, "show ") << "there is no room for a panel yet";

    window.setSize(900, 600);
    // The page is already current, so going to it again builds the content that had no room
    // before, without a second "show".
    window.goTo(inputs);
    window.goTo(setup);
    // The temporary ends with the statement, so the job starts and finishes at once. The hidden
    // page must still hear "busy" and then "idle".
    RunningJob();
    ASSERT_TRUE(waitForIdlePool());
    window.goTo(inputs);
    // "build" occurs once although the page was shown twice: the content survives being hidden.
    EXPECT_EQ(events, "show build hide busy idle show ");
}

TEST(PageFrame, TheAdvancedPanelTakesItsRoomFromTheContent)
{
    PageContent frame;
    const auto* content = frame.setContent(std::make_unique<juce::Component>());
    juce::Component control;
    control.setBounds(10, 76, 50, 24);
    auto panel = std::make_unique<juce::Component>("panel");
    panel->addAndMakeVisible(control);
    frame.setAdvancedPanel(std::move(panel));
    showOnScreen(frame, 800, 600);

    click(widget(frame, "Advanced"));
    // The control ends at 76 + 24 = 100 and the panel is 124 high, so it gets 24 more than its
    // content needs. The content gives up exactly that: 524 - 124 = 400.
    EXPECT_EQ(widget(frame, "panel").getBounds(), juce::Rectangle(20, 420, 760, 124));
    EXPECT_EQ(content->getBounds(), juce::Rectangle(20, 20, 760, 400));

    click(widget(frame, "Advanced"));
    EXPECT_EQ(content->getBounds(), juce::Rectangle(20, 20, 760, 524));
}

TEST(Navigation, OnlyTheButtonThatReadsExitQuits)
{
    const struct
    {
        const char* name;
        std::vector<PageFactory> pages;
        bool networkDevice;
        bool directExport;
        // The page on which the button must read "Exit". It can come before the end of the list,
        // as filterExport is passed over for a sound card or a direct export.
        PageKind last;
    } cases[] = {
        {"network device", sixEmptyPages(), true, false, filterExport},
        {"sound card", sixEmptyPages(), false, false, filterDesign},
        {"direct export", sixEmptyPages(), true, true, filterDesign},
        {"no export page", emptyPages({setup, inputs, levels, measurements, filterDesign}), true, false, filterDesign},
        {"no microphone page", emptyPages({setup, levels, measurements, filterDesign, filterExport}), false, false,
         filterDesign}};

    for (const auto& edition : cases)
    {
        SCOPED_TRACE(edition.name);
        const ScopedFeatures other{features::directExport.is(edition.directExport)};
        FakeDevices present;
        // Clears the network flag, and the capture flag with it; the rescan below follows so that
        // the manager meets the changed device.
        if (!edition.networkDevice)
            present.devices[0].capabilities = 0;
        AudioManager::getInstance()->rescanDevices();
        AudioManager::getInstance()->selectDevice(0);

        WorkflowWindow window(edition.pages);
        int exits = 0;
        workflow().exitRequested.connect([&] { ++exits; });
        const int lastIndex = workflow().unlockUpTo(edition.last);
        // For the six pages with a network device lastIndex is 5, so five clicks lead from page 0
        // to filterExport. Without the microphone page, filterDesign is at 3 and three clicks do.
        for (int index = 0; index < lastIndex; ++index)
            click(window.button("Proceed"));
        EXPECT_EQ(exits, 0);

        // A job disables and enables the buttons once more, and the caption must still be "Exit"
        // afterwards.
        RunningJob();
        ASSERT_TRUE(waitForIdlePool());
        click(window.button("Exit"));
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(workflow().getCurrentPage(), lastIndex);
    }
}
