/*
 * Deletes measurements through the page and checks what is left: the marker states, the project's
 * ids and averages, and whether filter design can still be reached. The charts are visited
 * beforehand, so a removal meets curves already in use. Averaging the remaining positions is done
 * by jobs, so a test waits for them before it reads the new result.
 */
#include "MeasurementsFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
struct RemovalTest : MeasurementsFixture
{
    void measure(unsigned positions)
    {
        project = test::measuredProject(2, positions);
        // A failed ASSERT only returns from the function it stands in, so without this wrapper
        // measure would carry on after a failed visit.
        ASSERT_NO_FATAL_FAILURE(visitCharts());
    }

    /** Has the charts drawn from what there is, so that a removal takes curves from under them. */
    void visitCharts()
    {
        show();
        ASSERT_TRUE(canDesign());
        window.goTo(PageKind::filterDesign);
        test::deliverMessages();
        ASSERT_FALSE(test::widget<ChannelsContainer>(window).getActiveGroup().empty());
        // Taking a picture forces the charts to paint. The final show then goes back to the page
        // that has the delete button.
        test::takeScreenshot(window);
        show();
    }

    void remove(std::size_t position, bool confirmed = true)
    {
        // The answer has to be there before the click, which brings up the prompt. Clicking the
        // marker first selects the position to delete.
        prompts.answers = {confirmed};
        test::click(marker(position));
        test::click(test::widget(window, "DeleteMeasurement"));
    }

    // Filter design counts as reachable if it is already unlocked or if Proceed could lead there,
    // so a locked step needs both to be false.
    bool canDesign() { return window.isOpen(PageKind::filterDesign) || window.button("Proceed").isEnabled(); }
};
} // namespace

TEST_F(RemovalTest, TheRemainingPositionsAreAveragedAgainAndTheGapComesNext)
{
    measure(3);
    const auto average = [&]
    {
        const auto& spectrum = project->findChannelData(0)->avgSpectrum;
        // Copies the values, so the later average is not compared with itself.
        return std::vector(spectrum.begin(), spectrum.end());
    };
    const auto ofThree = average();
    auto& hub = *DataProxy::getInstance();
    // Held across the removal: the hub forgets the measurement, but a curve that a chart still
    // holds must keep its values.
    const auto shownCurve = hub.findMeasurement(1)->spectra[0];
    const float shownValue = shownCurve->getY(100);

    remove(1, false);
    // Positions count from 0 and the prompt from 1, so position 1 is "measurement 2".
    EXPECT_EQ(prompts.shown.back().text, "Delete measurement 2 ?");
    EXPECT_EQ(states(), "PASSED PASSED PASSED READY");
    test::saveScreenshot(window, "measurements-delete");

    remove(1);
    test::waitForJobs();
    // The gap at position 1 is offered next, ahead of the unused position 3.
    EXPECT_EQ(states(), "PASSED READY PASSED");
    EXPECT_THAT(project->getMeasurementIds(), ElementsAre(0, 2));
    EXPECT_NE(average(), ofThree);
    EXPECT_EQ(hub.findMeasurement(1), nullptr);
    EXPECT_EQ(shownCurve->getY(100), shownValue);
    EXPECT_TRUE(window.isOpen(PageKind::filterDesign) && window.button("Proceed").isEnabled());

    // Draws the charts from the new average, so that the second removal also takes curves from
    // under them.
    visitCharts();
    remove(2);
    test::waitForJobs();
    EXPECT_EQ(states(), "PASSED READY");
}

TEST_F(RemovalTest, WithoutTheSweetSpotFilterDesignIsLocked)
{
    measure(2);
    remove(0);
    EXPECT_EQ(states(), "READY PASSED");
    EXPECT_FALSE(canDesign());
    // Position 1 is still measured, but without position 0 there is no average at all.
    EXPECT_EQ(project->findChannelData(0), nullptr);

    // One remaining measurement is enough to block the room buttons. The same click works once the
    // last one is gone.
    test::click(roomButton("Chair"));
    EXPECT_STREQ(room().room.name, "Sofa");
    remove(1);
    test::click(roomButton("Chair"));
    EXPECT_STREQ(room().room.name, "Chair");
    EXPECT_FALSE(canDesign());
}

TEST_F(RemovalTest, WithTooFewPositionsFilterDesignIsLocked)
{
    const test::ScopedSetting minimum(settings::minNumberOfMeasurements, 2);
    measure(2);
    remove(1);
    test::waitForJobs();
    EXPECT_FALSE(canDesign());
    EXPECT_TRUE(window.isOpen(PageKind::measurements));
}

TEST_F(RemovalTest, NothingIsRemovedWhileWorkIsUnderWay)
{
    measure(3);
    auto& pool = *DspJobManager::getInstance();
    // Pretends that a job is running. The matching postJobFinished below must follow, or the pool
    // would still look busy when the test waits for it.
    pool.postJobStarted();
    remove(1);
    EXPECT_THAT(prompts.shown.back().text.toStdString(), HasSubstr("is being taken"));
    pool.postJobFinished();
    test::waitForJobs();

    // No message is delivered between the two, so the first removal cannot have completed.
    prompts.answers = {true, true};
    auto& button = test::widget<MicrophoneDeleteButton>(window);
    // Position 1 is still selected from the refused attempt, so this removes it. Position 2 is
    // then selected and refused, which leaves 0 and 2.
    button.clicked();
    marker(2).clicked(2);
    button.clicked();
    EXPECT_THAT(prompts.shown.back().text.toStdString(), HasSubstr("is being removed"));

    test::waitForJobs();
    EXPECT_THAT(project->getMeasurementIds(), ElementsAre(0, 2));
}
