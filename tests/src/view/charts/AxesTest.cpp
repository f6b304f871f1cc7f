/*
 * Checks how a chart computes its ticks, words its labels and places its plot and grid. The first
 * tests call the tick and label functions directly; the later ones use a whole chart window or a
 * bare coordinate system and read the resulting lines, pixels and ranges. Many expected pixels
 * follow from the margins around the plot, 70 pixels across in total, so a change to the layout
 * moves them.
 */
#include "ChartWindow.h"
#include "view/charts/axes/Ticks.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{
juce::String labelsOf(const std::vector<chart::GridLine>& lines)
{
    juce::StringArray labels;
    for (const auto& line : lines)
        if (line.label.isNotEmpty())
            labels.add(line.label);
    return labels.joinIntoString(" ");
}
} // namespace

TEST(Ticks, FollowTheAxisType)
{
    const auto ticks = [](auto... arguments) { return chart::computeTicks(arguments...).values; };
    // Linear ticks are multiples of the step and may lie outside the range: -35 to 20 gives -30 up
    // to 30, and 25 to 50 starts at 20.
    EXPECT_THAT(ticks(AxisType::linear, -35.f, 20.f, 10.f), ElementsAre(-30, -20, -10, 0, 10, 20, 30));
    EXPECT_THAT(ticks(AxisType::linear, 25.f, 50.f, 10.f), ElementsAre(20, 30, 40, 50));
    EXPECT_THAT(ticks(AxisType::linear, 0.f, 0.01f, 0.005f), ElementsAre(0, 0.005f, 0.01f));
    EXPECT_THAT(ticks(AxisType::logarithmic, 100.f, 300.f, 1.f), ElementsAre(100, 200, 300));
    // 100 is the only multiple of 100 in this range, so the ticks go in steps of 10, without the
    // two ends.
    EXPECT_THAT(ticks(AxisType::logarithmic, 100.f, 150.f, 1.f), ElementsAre(110, 120, 130, 140));

    // An empty, reversed, infinite or undefined range gives no ticks at all.
    for (const auto type : {AxisType::linear, AxisType::logarithmic})
        for (const float max : {5.0f, 1.0f, INFINITY, NAN})
            EXPECT_THAT(ticks(type, 5.f, max, 1.f), IsEmpty());
    // Stepping through this range literally would take about 2e36 ticks, so their number has to be
    // bounded.
    EXPECT_LT(ticks(AxisType::linear, -1e30f, 1e30f, 1e-6f).size(), 300000u);
}

TEST(Labels, AreRoundedAndKeepTheirMagnitude)
{
    using enum chart::LabelStyle;
    // Only some thousands are shortened: 1000 becomes 1K, while 10400 is written out. Times are
    // given in seconds and shown in milliseconds, so 0.0025 reads 2.5.
    const std::tuple<chart::LabelStyle, float, const char*> cases[] = {
        {level, -20, "-20"},         {level, 0.1f, "0.10"},          {level, -0.7f, "-0.70"},
        {level, 1e-5f, "1e-05"},     {frequency, 1000, "1K"},        {frequency, 10400, "10400"},
        {frequency, 110.23f, "110"}, {milliseconds, 0.0025f, "2.5"}, {milliseconds, 0.035f, "35"}};
    for (const auto& [style, value, text] : cases)
        EXPECT_EQ(chart::formatLabel(style, 4, value), text);

    EXPECT_EQ(chart::labelLength(std::array{0.001f, 0.002f}), 5);
}

TEST(Axes, PlaceThePlotAndItsGrid)
{
    test::ChartWindow window;
    const auto& axes = window.editor.getCoordinateSystem();
    EXPECT_EQ(window.editor.getPlotBounds(), juce::Rectangle(60, 50, 730, 510));

    // The axis runs from 10 to 22050 over 730 pixels, which is 3.343 decades. 100 lies one decade
    // in, at 730 / 3.343 = 218.3, plus the 60 pixels left of the plot.
    for (const auto& [label, x] : {std::pair{"100", 278.3}, {"1K", 496.7}, {"10K", 715.0}})
    {
        const auto line = std::ranges::find(axes.getXLines(), juce::String(label), &chart::GridLine::label);
        ASSERT_NE(line, axes.getXLines().end());
        EXPECT_NEAR(60 + line->pixel, x, 0.05);
    }
    EXPECT_EQ(labelsOf(axes.getXLines()), "10 20 30 50 70 100 200 300 500 700 1K 2K 3K 5K 7K 10K 20K");
    EXPECT_EQ(labelsOf(axes.getYLines()), "-30 -25 -20 -15 -10 -5 0 5 10 15 20");

    window.setSize(800, 550);
    // With less height the step grows from 5 to 10, so the labels keep their distance.
    EXPECT_EQ(labelsOf(axes.getYLines()), "-30 -20 -10 0 10 20");
}

TEST(Axes, SurviveUselessRangesAndTinySizes)
{
    // The upper limit is now below the lower limit of 10, and has to be set before the window is
    // created.
    const test::ScopedSetting reversed(settings::spectrumMaxHz, 5);
    test::ChartWindow window;
    const chart::SSystemRange usual{10, -35, 22050, 20};
    window.editor.getBaseSeries(chart::BaseSeries::averageBefore)->setDataProvider(test::flatSpectrum(0));

    chart::ChartControlsConfig config;
    config.AVG_BEFORE = chart::State::on;
    // Each entry is useless in its own way: no extent, reversed levels, an infinite end, and NaN.
    // None may survive in the history.
    config.zoomHistory = {{0, 0, 0, 0}, {10, 5, 100, -5}, {10, -35, INFINITY, 20}, {NAN, 0, 1, 1}};
    window.editor.applyConfig(config, true);
    window.impulses.autoscale();

    // With margins of 70 pixels, a width of 71 leaves one pixel for the plot, and a width of 1
    // leaves none.
    for (const int size : {1, 71, 95, 130})
    {
        window.setSize(size, size);
        window.render();
    }
    EXPECT_EQ(window.editor.getRange(), usual);
    EXPECT_THAT(window.editor.getZoomHistory(), IsEmpty());
}

TEST(Axes, MapALogarithmicLevelBothWays)
{
    CartesianCoordinateSystem axes(chart::Kind::plain);
    axes.setYAxisType(AxisType::logarithmic);
    axes.setRange({0, 0.001f, 10, 1});
    axes.setBounds(0, 0, 370, 340);

    // The plot is 300 pixels high and covers three decades, so each takes 100 pixels, counted from
    // the top: 0.01 is one decade above the bottom, at 200.
    EXPECT_NEAR(axes.pointToPixel({0, 0.01f}).y, 200, 0.01);
    EXPECT_NEAR(axes.pointToPixel({0, 1}).y, 0, 0.01);
    EXPECT_NEAR(axes.pointToValue({0, 100}).y, 0.1f, 1e-6);
    // A negative level has no logarithm and lands on the bottom edge.
    EXPECT_EQ(axes.pointToPixel({0, -1}).y, 300);
    EXPECT_EQ(labelsOf(axes.getYLines()), "0.002 0.003 0.005 0.01 0.02 0.03 0.05 0.1 0.2 0.3 0.5 1");

    // A logarithmic axis cannot start at -1, so the minimum becomes 0.001.
    axes.setRange({0, -1, 10, 1});
    EXPECT_EQ(axes.getRange().minY, 0.001f);

    axes.setYLabelMode(YLabelMode::right);
    axes.setXAxisLabel("Time, s");
    axes.layout();
    test::saveScreenshot(axes, "axes-logarithmic-level");
}

TEST(Axes, PutTheLevelLabelsWhereTheModeSays)
{
    CartesianCoordinateSystem axes(chart::Kind::plain);
    axes.setRange({0, 0, 10, 10});
    std::vector<juce::Rectangle<int>> announced;
    axes.plotAreaChanged = [&](auto area) { announced.push_back(area); };
    const auto inkIn = [&](juce::Rectangle<int> area)
    {
        const auto image = axes.createComponentSnapshot(area);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt(x, y).getAlpha() > 200)
                    return true;
        return false;
    };
    // Text is opaque where the grid's thin lines, even where they cross, are not.
    const juce::Rectangle leftColumn(0, 5, 48, 290);
    const juce::Rectangle xLabels(60, 301, 300, 18);

    axes.setBounds(0, 0, 370, 340);
    EXPECT_EQ(labelsOf(axes.getXLines()), "0 1 2 3 4 5 6 7 8 9 10");
    EXPECT_TRUE(inkIn(leftColumn));
    EXPECT_TRUE(inkIn(xLabels));

    axes.setYLabelMode(YLabelMode::right);
    axes.setXLabelMode(XLabelMode::none);
    // A changed label mode is applied by layout().
    axes.layout();
    EXPECT_FALSE(inkIn(leftColumn));
    // Without level labels on the left, the plot starts at 0, so the strip below it moves there
    // too.
    EXPECT_FALSE(inkIn(xLabels.withX(0)));
    EXPECT_TRUE(inkIn({305, 0, 35, 300}));

    axes.setYLabelMode(YLabelMode::none);
    axes.layout();
    EXPECT_FALSE(inkIn({305, 0, 65, 300}));
    // One announcement for setBounds() and one for each layout(), even the last, which leaves the
    // area unchanged.
    EXPECT_THAT(announced, ElementsAre(juce::Rectangle(60, 0, 300, 300), juce::Rectangle(0, 0, 300, 300),
                                       juce::Rectangle(0, 0, 300, 300)));
}

TEST(Axes, WaitWhileTheChartIsBlocked)
{
    test::ChartWindow window;
    auto& editor = window.editor;
    const auto lines = editor.getCoordinateSystem().getXLines().size();

    editor.setBlocked(true);
    // While blocked, the new range and size must not reach the grid or the plot, and the drag
    // below must not zoom.
    editor.setXRange(100, 1000);
    window.setSize(700, 500);
    EXPECT_EQ(editor.getCoordinateSystem().getXLines().size(), lines);
    EXPECT_EQ(editor.getPlotBounds().getWidth(), 730);
    test::drag({editor, {300, 100}}, {editor, {400, 200}});
    EXPECT_THAT(editor.getZoomHistory(), IsEmpty());

    editor.setBlocked(false);
    // Unblocking applies both changes at once, and the plot becomes 700 - 70 = 630 pixels wide.
    EXPECT_EQ(labelsOf(editor.getCoordinateSystem().getXLines()), "100 200 300 500 700 1K");
    EXPECT_EQ(editor.getPlotBounds().getWidth(), 630);
}
