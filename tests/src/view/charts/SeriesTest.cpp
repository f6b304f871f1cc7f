/*
 * Checks what the series draw, by comparing computed points and inked pixels with positions worked
 * out from the axis ranges. Tests feed synthetic curves whose right picture is known, repaint, and
 * then read the points or a snapshot. They cover interpolation, single-sample peaks, sets of
 * curves per position and channel, and the tooltip under the pointer.
 */
#include "ChartWindow.h"
#include "view/charts/series/FrequencyResponse.h"
#include "view/charts/series/ImpulseResponse.h"

#include <gmock/gmock.h>

using namespace testing;
using enum chart::BaseSeries;
using chart::Response;
using chart::State;

namespace
{
/** The first and last row that have ink in the given columns, seen in a repaint that does not start at the origin. */
juce::Range<int> inkedRows(ChartSeries& series, int firstColumn, int lastColumn)
{
    // The snapshot starts this many rows down, so the offset is added back to each row found.
    constexpr int top = 7;
    const auto image =
        series.createComponentSnapshot(series.getLocalBounds().withLeft(firstColumn).withTrimmedTop(top));
    std::vector<int> rows;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x <= lastColumn - firstColumn; ++x)
            if (image.getPixelAt(x, y).getAlpha() > 40)
                rows.push_back(top + y);
    // Rows are collected from top to bottom, so front and back are the extremes. The end is the
    // last inked row itself, not one past it, and no ink gives an empty range.
    return rows.empty() ? juce::Range<int>() : juce::Range(rows.front(), rows.back());
}

struct Series : Test, test::ChartWindow
{
    LineChartSeries& average = static_cast<LineChartSeries&>(*editor.getBaseSeries(averageBefore));
};
} // namespace

TEST_F(Series, DrawsANotchWhereItBelongs)
{
    std::vector<float> levels(24000);
    // The notch is 20 dB deep at 1000 Hz and falls to 20 / e, about 7.4 dB, a fifth of an octave
    // away. Bin 0 keeps its 0 dB, as it has no logarithm.
    for (std::size_t hz = 1; hz < levels.size(); ++hz)
        levels[hz] = -20 * std::exp(-std::pow(std::log2(static_cast<float>(hz) / 1000) * 5, 2.0f));
    average.setDataProvider(test::makeCurve(levels));
    render();

    // Pixel rows grow downwards, so the deepest level has the largest y.
    const auto deepest = std::ranges::max(average.getPoints(), {}, &juce::Point<float>::y);
    EXPECT_NEAR(deepest.x, 436.7, 1);
    // The axis shows 55 dB on 510 pixels with 20 dB at the top, so -20 dB lies 40 dB down, at
    // about row 371.
    EXPECT_NEAR(deepest.y, 510 * 40 / 55.0, 1);
    EXPECT_NEAR(inkedRows(average, 436, 437).getEnd(), deepest.y, 2);
}

TEST_F(Series, InterpolatesBetweenTwoBins)
{
    average.setDataProvider(test::flatSpectrum(-6));
    // The range lies wholly between bins 100 and 101, so no bin falls inside it and every point
    // has to be interpolated.
    editor.zoomIn({100.2f, -12, 100.8f, 12}, false);
    render();

    ASSERT_GT(average.getPoints().size(), 700u);
    // -6 dB is 18 of the 24 dB below the top edge, hence three quarters of the height.
    EXPECT_NEAR(average.getPoints()[350].y, 510 * 0.75, 0.1);
}

TEST_F(Series, KeepsOneCurvePerChannelAndPositionAndSkipsUnfitOnes)
{
    auto& all = *editor.getBaseSeries(allBefore);
    editor.setSeriesState(allBefore, State::on);
    editor.setMeasurementResponse(0, Response::before, test::flatSpectrum(0));
    editor.setMeasurementResponse(1, Response::before, nullptr);
    // With 100 bins this curve does not fit the others and is skipped; if it were drawn, the top
    // row would be at 15 dB instead of 0.
    editor.setMeasurementResponse(2, Response::before, test::flatSpectrum(15, 100));
    // The first argument is the position and the second the channel, as the removals below show:
    // channel 2 takes -24 dB away, position 2 of channel 1 takes -10 dB.
    editor.setGroupResponse(0, 1, Response::before, test::flatSpectrum(-5));
    editor.setGroupResponse(1, 2, Response::before, test::flatSpectrum(-24));
    editor.setGroupResponse(2, 1, Response::before, test::flatSpectrum(-10));

    const auto expectLevels = [&](float top, float bottom)
    {
        const auto rows = inkedRows(all, 300, 300);
        EXPECT_NEAR(rows.getStart(), all.toPixel({100, top}).y, 2);
        EXPECT_NEAR(rows.getEnd(), all.toPixel({100, bottom}).y, 2);
    };
    expectLevels(0, -24);
    editor.removeGroupMember(2);
    expectLevels(0, -10);
    editor.removeMeasurementResponses({2}, 1);
    expectLevels(0, -5);
    editor.clearMeasurementResponses();
    EXPECT_THAT(all.getCurves(), IsEmpty());
}

TEST_F(Series, ShowsASingleSampleAtFullHeight)
{
    std::vector<float> samples(48000);
    // At 480 pixels for 48000 samples a column covers 100 samples. Sample 24050 sits in the middle
    // of column 240, where reading one sample at each column edge would miss it.
    samples[24050] = 0.9f;
    setSize(550, 600);
    // The impulse chart has to be in front to be painted.
    editor.toggle();

    auto& response = *impulses.getBaseSeries(averageBefore);
    response.setDataProvider(test::makeCurve(samples, true));
    impulses.setXRange(0, 1);
    impulses.autoscale();
    ASSERT_EQ(response.getWidth(), 480);
    // The range is the peak plus a tenth, 0.9 * 1.1, mirrored below zero.
    EXPECT_FLOAT_EQ(impulses.getRange().minY, -0.99f);

    // A mitred tip stands out by up to two line widths.
    const auto peak = static_cast<int>(response.toPixel({0, 0.9f}).y);
    EXPECT_THAT(peak - inkedRows(response, 239, 241).getStart(), AllOf(Ge(0), Le(2)));

    // Two milliseconds are 96 samples, so each takes 5 pixels. The peak is the 50th sample after
    // 0.5 s and lands in column 250.
    impulses.zoomIn({0.5f, -0.99f, 0.502f, 0.99f}, false);
    EXPECT_THAT(peak - inkedRows(response, 248, 252).getStart(), AllOf(Ge(0), Le(4)));
}

TEST_F(Series, OfPositionsOutliveTheSweetSpot)
{
    const auto base = impulses.getBaseSeries(allBefore);
    // The first element fixes the type for the plain braces after it. The lists differ in length,
    // and two of them lack position 0.
    for (const std::vector<unsigned>& ids : {std::vector{1u, 2u}, {0, 1, 2}, {2, 3}})
    {
        impulses.createSeries(ids);
        for (const auto id : ids)
            impulses.setMeasurementResponse(id, Response::before, test::makeCurve({0, 1, 0}, true));

        ASSERT_EQ(impulses.getBaseSeries(allBefore), base);
        EXPECT_EQ(base->getState(), State::off);
        // The base series stands for one position itself, so it has one follower fewer than there
        // are positions.
        EXPECT_EQ(impulses.getFollowers(base->getKey()).size(), ids.size() - 1);
    }
}

TEST_F(Series, TellsTheValuesUnderThePointer)
{
    const FrequencyResponse spectrum("", 0, 1);
    const ImpulseResponse impulse("", 0, 1);
    // Labels cut digits off instead of rounding: 1234.56 becomes 1234.5. Times are turned into
    // milliseconds, and a value in exponent form must not show its mantissa.
    EXPECT_EQ(spectrum.xValueLabel("1234.56775"), "X: 1234.5 Hz");
    EXPECT_EQ(impulse.xValueLabel("0.0123456791"), "X: 12.34 ms");
    EXPECT_EQ(impulse.yValueLabel("1.23456791e-05"), "Y: 0.000");

    average.setDataProvider(test::flatSpectrum(-7.5f));
    render();
    const auto& tip = editor.getLegend().getToolTip();
    // Row 255 is half of 510, or 27.5 dB below the top at 20 dB, which is -7.5 dB. Column 0 is the
    // axis start at 10 Hz.
    test::hover({average, {0, 255}});
    EXPECT_TRUE(tip.isVisible());
    EXPECT_THAT(tip.getText().toStdString(),
                AllOf(StartsWith("Avg. Spectrum (before)"), EndsWith("\nX: 10 Hz\nY: -7.5 dB")));

    // The flat curve is 45 pixels above this spot, too far for a tooltip.
    test::hover({average, {100, 300}});
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(Series, CanDrawStraightFromTheDataInSteps)
{
    std::vector<float> levels(24000, 0);
    for (std::size_t bin = 1; bin < levels.size(); bin += 2)
        levels[bin] = -20;
    average.setDataProvider(test::makeCurve(levels));
    average.setUseSpline(false);
    // Two hundred bins are spread over more than 700 points, so most points lie between bins and
    // would reveal any blending of levels.
    editor.zoomIn({900, -30, 1100, 10}, false);
    render();

    // A spline would pass between the two levels.
    const float top = average.toPixel({0, 0}).y;
    const float bottom = average.toPixel({0, -20}).y;
    ASSERT_GT(average.getPoints().size(), 700u);
    for (const auto point : average.getPoints())
        EXPECT_THAT(point.y, AnyOf(FloatEq(top), FloatEq(bottom)));
}
