/*
 * Drives the chart controls with simulated mouse input and checks ranges, stored settings and
 * reported steps. The fixture listens to the editor's signals and keeps each zoom step and the
 * latest configuration, so a test can compare what the user sees with what would be saved.
 * Separate tests cover lock mode and the zoom factor of a logarithmic level axis.
 */
#include "ChartWindow.h"

#include <gmock/gmock.h>

using namespace testing;
using enum chart::BaseSeries;
using chart::State;

namespace
{
struct Controls : Test, test::ChartWindow
{
    Controls()
    {
        editor.rangeChanged.connect([this](auto, chart::Action step, bool) { reported.push_back(step); });
        editor.configChanged.connect([this](auto config) { stored = config; });
    }

    juce::String zoomText() { return editor.getLegend().getZoomControls()->getText(); }

    std::vector<chart::Action> reported;
    chart::ChartControlsConfig stored;
    // Initialised after the charts are built and before any test input, so it holds the full
    // range.
    const chart::SSystemRange unzoomed = editor.getRange();
};
} // namespace

TEST_F(Controls, ARubberBandZoomsAndADoubleClickOrTheButtonStepsOut)
{
    // This drag is tall enough but just 10 pixels wide, so it does not count as a rubber band. The
    // 11 by 11 drag further down does.
    test::drag({editor, {300, 100}}, {editor, {310, 300}});
    EXPECT_THAT(reported, IsEmpty());

    // Dragging from bottom right to top left must still give a range whose minimum lies below its
    // maximum.
    test::drag({editor, {497, 328}}, {editor, {278, 143}});
    const auto first = editor.getRange();
    EXPECT_NEAR(first.minX, 100, 1);
    EXPECT_NEAR(first.maxX, 1000, 10);
    EXPECT_NEAR(first.minY, -10, 0.1);
    EXPECT_NEAR(first.maxY, 10, 0.1);
    // The factor compares areas: about 3.3 decades by 55 dB before, one decade by 20 dB after, so
    // 3.3 times 2.75 is roughly 9.
    EXPECT_EQ(zoomText(), "9x");

    test::drag({editor, {300, 100}}, {editor, {311, 111}});
    EXPECT_EQ(zoomText(), "MAX ");
    // At the maximum a further drag is ignored. The history keeps three ranges: the full one and
    // the two zooms.
    test::drag({editor, {300, 100}}, {editor, {400, 200}});
    EXPECT_EQ(stored.zoomHistory.size(), 3u);

    test::doubleClick({editor, {300, 300}});
    EXPECT_EQ(editor.getRange(), first);
    test::click(test::widget(editor, "Zoom Out"));
    // This double click finds nothing left to undo, so it must not add a third zoomOut to the
    // reported steps.
    test::doubleClick({editor, {300, 300}});

    using enum chart::Action;
    EXPECT_THAT(reported, ElementsAre(zoomIn, zoomIn, zoomOut, zoomOut));
    EXPECT_EQ(editor.getRange(), unzoomed);
    EXPECT_EQ(zoomText(), "1x");
    EXPECT_THAT(test::findWidgets(editor, "Zoom Out"), IsEmpty());
}

TEST_F(Controls, AStoredZoomListIsReplayed)
{
    chart::ChartControlsConfig config;
    // Each range lists minX, minY, maxX, maxY. The last entry becomes the current range, so one
    // step out leads to entry 1.
    config.zoomHistory = {unzoomed, {20, -20, 2000, 10}, {50, -10, 200, 5}};
    editor.applyConfig(config, true);

    // Replaying a list passes on the configuration but reports no zoom steps.
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(stored.zoomHistory, config.zoomHistory);
    test::doubleClick({editor, {300, 300}});
    EXPECT_EQ(editor.getRange(), config.zoomHistory[1]);

    editor.applyConfig({}, true);
    EXPECT_EQ(editor.getRange(), unzoomed);
}

TEST_F(Controls, ALegendEntrySwitchesItsCurvesOnceTheyHaveData)
{
    // A strict mock fails on any unexpected call, so the first click, made while there are no
    // data, must leave the state alone.
    StrictMock<MockFunction<void(chart::BaseSeries, State)>> changed;
    editor.seriesStateChanged.connect(changed.AsStdFunction());
    auto& entry = test::widget(editor, "Filter");
    test::click(entry);

    editor.addGroupMember(1);
    const auto own = editor.getBaseSeries(filter);
    const auto members = editor.getMemberSeries(1, filter);
    own->setDataProvider(test::flatSpectrum(3));
    members->setDataProvider(test::flatSpectrum(6));
    EXPECT_TRUE(own->isHidden() && members->isHidden());

    // The expectation is set only now and allows one call, although the click switches both the
    // channel's own curve and the member's.
    EXPECT_CALL(changed, Call(filter, State::on));
    test::click(entry);
    EXPECT_FALSE(own->isHidden() || members->isHidden());
    EXPECT_EQ(stored.FILTER, State::on);
    EXPECT_EQ(test::findWidgets<ChartControl>(editor).size(), 6u);
}

TEST_F(Controls, TheThumbnailSwapsTheCharts)
{
    test::click(test::widget<SnapshotCanvas>(*this, "Impulse Response"));
    EXPECT_TRUE(impulses.isActive() && impulses.isShowing() && !editor.isActive() && stored.IMPULSE_VIEW);

    // The spot is given in the editor's coordinates, but the impulse chart is in front; the editor
    // must keep its range.
    test::drag({editor, {300, 100}}, {editor, {400, 200}});
    EXPECT_EQ(impulses.getZoomHistory().size(), 1u);
    EXPECT_EQ(editor.getRange(), unzoomed);

    test::click(test::widget<SnapshotCanvas>(*this, "Spectrum"));
    EXPECT_TRUE(editor.isActive() && !impulses.isShowing() && !stored.IMPULSE_VIEW);

    std::vector<int> backToFront;
    for (const auto* series : test::findWidgets<ChartSeries>(editor))
        backToFront.push_back(series->getZOrder());
    // Children are painted in list order, so the smallest number lies in front. Swapping the
    // charts must not disturb this order.
    EXPECT_THAT(backToFront, ElementsAre(600, 500, 400, 300, 200, 100));
}

TEST(LockMode, ShowsOnlyTheMeasuredAverage)
{
    test::ChartWindow window(true);
    for (const auto role : {averageBefore, averageAfter, allBefore, allAfter, filter})
    {
        window.editor.getBaseSeries(role)->setDataProvider(test::flatSpectrum(0));
        window.editor.setSeriesState(role, State::on);
        // Every role has data and is switched on here, so being hidden can only come from lock
        // mode.
        EXPECT_EQ(window.editor.getBaseSeries(role)->isHidden(), role != averageBefore);
    }
    window.impulses.storeConfig();
    EXPECT_EQ(window.impulses.getConfig().AVG_AFTER, State::on);
}

TEST(Zoom, CountsDecadesOnALogarithmicLevelAxis)
{
    CartesianChart levels("Levels", chart::Kind::plain);
    levels.getCoordinateSystem().setYAxisType(AxisType::logarithmic);
    levels.setBounds(0, 0, 400, 300);
    levels.applyRange({0, 0.001f, 10, 1});
    levels.zoomIn({0, 0.01f, 10, 0.1f}, false);
    // The level axis shrinks from three decades to one while the time axis stays, which gives 3.
    // Linear distances would give 0.999 / 0.09, about 11.
    EXPECT_EQ(levels.getLegend().getZoomControls()->getText(), "3x");
}
