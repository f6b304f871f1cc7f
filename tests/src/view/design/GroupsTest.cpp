/*
 * Groups and separates channels on the design page and checks the page, the data hub and the
 * document against each other. Groups are changed by dragging rows and by the remove button, and
 * the result is compared as a map from the leading channel to its members. The tests also follow
 * groups, zoom and legend through saving and loading, including a project whose group table makes
 * no sense.
 */
#include "DesignFixture.h"
#include "model/Targets.h"

using chart::BaseSeries;
using chart::State;
using kavri::ChannelGroups;
using Channels = std::vector<unsigned>;

TEST(Groups, JoinByDraggingAndComeApartAgain)
{
    DesignFixture page(6);
    const auto document = kavri::currentDocument();
    const auto& groups = page.area().getGroups();
    // Six channels start with 0 and 1 paired, 4 and 5 paired, and 2 and 3 alone.
    ASSERT_EQ(groups, (ChannelGroups{{0, {0, 1}}, {2, {2}}, {3, {3}}, {4, {4, 5}}}));

    page.drag(4, page.row(5));
    page.drag(0, page.row(2));
    EXPECT_EQ(groups.size(), 4u) << "neither a group's own row nor the active group joins anything";

    // Dragging one member brings its whole group along, with the dragged channel first: 5, then 4.
    // Dropping on a chart instead of a row works as well.
    page.drag(5, page.row(1));
    page.drag(2, page.spectra(0));
    EXPECT_EQ(groups, (ChannelGroups{{0, {0, 1, 5, 4, 2}}, {3, {3}}}));
    // The page keeps the order of joining, while the document stores the members sorted.
    EXPECT_EQ(document->channelconfig.groups.at(0), (Channels{0, 1, 2, 4, 5}));

    page.detach(5);
    // A channel that leaves keeps the target it had in the group.
    EXPECT_TRUE(isSameTarget(document->chtargets.at(5), document->chtargets.at(0)));
    page.detach(0);
    // When the leader leaves, the rest stay together under a new one. The key is again the first
    // member, here 2, not the lowest number.
    EXPECT_EQ(groups, (ChannelGroups{{0, {0}}, {2, {2, 4, 1}}, {3, {3}}, {5, {5}}}));
    // Channels 2, 4 and 1 are still grouped, yet no remove button is offered for them.
    EXPECT_TRUE(test::findWidgets<ChannelRemoveButton>(page.window).empty());

    page.drag(5, page.row(3));
    // Joining another group makes that group the active one.
    EXPECT_EQ(page.area().getActiveGroup(), (Channels{3, 5}));
    test::click(page.row(1));
    EXPECT_EQ(page.area().getActiveGroup(), (Channels{2, 4, 1}));
    page.paint();
}

TEST(Groups, SurviveATargetAndTheProjectFileWithZoomAndLegend)
{
    DesignFixture page(3);
    page.press("Optimize");
    page.detach(1);
    page.drag(2, page.row(0));
    page.clickLegend(page.spectra(0), BaseSeries::averageAfter);
    page.clickLegend(page.spectra(0), BaseSeries::averageBefore);

    const auto whole = page.spectra(0).getRange();
    page.zoomIn(page.spectra(0));
    // The zoom is kept for comparison, since both groups are expected to share it although only
    // the first was zoomed.
    const auto zoomed = page.spectra(0).getRange();
    ASSERT_NE(zoomed, whole);
    test::click(test::widget<SnapshotCanvas>(page.spectra(0)));

    // Run after each way of restoring the page. It looks at both leaders, so a setting applied to
    // just one group is noticed.
    const auto expectAsLeft = [&](const char* moment)
    {
        SCOPED_TRACE(moment);
        EXPECT_EQ(page.area().getGroups(), (ChannelGroups{{0, {0, 2}}, {1, {1}}}));
        EXPECT_EQ(DataProxy::getInstance()->getGroups().at(0), (Channels{0, 2}));
        for (const unsigned leader : {0u, 1u})
        {
            EXPECT_EQ(page.spectra(leader).getRange(), zoomed);
            EXPECT_TRUE(page.impulses(leader).isActive());
            EXPECT_EQ(page.stateOf(page.spectra(leader), BaseSeries::averageAfter), State::off);
            EXPECT_EQ(page.stateOf(page.impulses(leader), BaseSeries::averageBefore), State::on);
        }
    };
    expectAsLeft("at first");

    const auto target = page.folder / "target.txt", project = page.folder / "Den.kprj";
    // Answers are used in order: saving the target, loading it, saving the project. loadProject
    // adds its own.
    page.prompts.files = {target, target, project};
    page.press("Save Target");
    page.press("Load Target");
    expectAsLeft("after Load Target");

    const auto saved = kavri::currentDocument();
    page.press("Save project");
    page.loadProject(project);
    // A different document proves that loading really took place; otherwise the checks below would
    // pass on the old state.
    ASSERT_NE(kavri::currentDocument(), saved) << page.prompts.transcript();
    expectAsLeft("after loading");

    page.detach(2);
    // The charts of a former member must take over the shared zoom and view, not start afresh.
    EXPECT_EQ(page.spectra(2).getRange(), zoomed);
    EXPECT_TRUE(page.impulses(2).isActive());
    EXPECT_EQ(page.impulses(2).getScreenBounds(), page.impulses(0).getScreenBounds()) << "a member has been laid out";
    test::click(test::widget<SnapshotCanvas>(page.impulses(0)));
    page.spectra(0).zoomOut(false);
    // Zooming out on channel 0 also resets channel 2, so they stay linked outside a group.
    EXPECT_EQ(page.spectra(2).getRange(), whole);
}

TEST(Groups, AFaultyTableInTheProjectIsIgnoredAndEqualNamesAreToldApart)
{
    DesignFixture page(3);
    const auto document = kavri::currentDocument();
    // Channel 99 does not exist and channel 0 appears twice. Loading falls back to the default
    // groups, 0 with 1 and 2 alone.
    document->channelconfig.groups = {{0, {0, 99}}, {1, {0, 2}}};
    // With equal names, a lookup by name would give channel 2 the curves of channel 0; the
    // provider checks below would catch that.
    document->chinfomap[2].name = document->chinfomap[0].name;
    document->saveDocument(page.folder / "Den.kprj");
    page.loadProject(page.folder / "Den.kprj");

    ASSERT_NE(kavri::currentDocument(), document) << page.prompts.transcript();
    EXPECT_EQ(page.area().getGroups(), (ChannelGroups{{0, {0, 1}}, {2, {2}}}));

    const auto& hub = *DataProxy::getInstance();
    EXPECT_EQ(page.spectra(2).getBaseSeries(BaseSeries::averageBefore)->getDataProvider(),
              hub.findChannel(2)->spectrum);
    EXPECT_EQ(page.spectra(2).getBaseSeries(BaseSeries::allBefore)->getDataProvider(),
              hub.findMeasurement(0)->spectra[2]);
}

TEST(Groups, EveryChannelOfAStereoOrSurroundSystemHasItsRowInView)
{
    for (const unsigned channels : {2u, 8u})
    {
        // A new page for each channel count; the previous one is gone before the next is built.
        DesignFixture page(channels, 2);
        const auto name = "design-" + juce::String(channels);
        test::saveScreenshot(page.window, name + "-measured");
        page.press("Optimize");
        test::saveScreenshot(page.window, name + "-optimized");
        test::click(test::widget<SnapshotCanvas>(page.spectra(0)));
        test::saveScreenshot(page.window, name + "-impulses");

        const auto rows = test::findWidgets<ChannelButton>(page.area());
        EXPECT_EQ(rows.size(), channels);
        for (auto* row : rows)
            EXPECT_TRUE(page.area().getScreenBounds().contains(row->getScreenBounds().getCentre()));
    }
}
