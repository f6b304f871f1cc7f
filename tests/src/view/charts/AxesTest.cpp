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
    EXPECT_THAT(ticks(AxisType::linear, -35.f, 20.f, 10.f), ElementsAre(-30, -20, -10, 0, 10, 20, 30));
    EXPECT_THAT(ticks(AxisType::linear, 25.f, 50.f, 10.f), ElementsAre(20, 30, 40, 50));
    EXPECT_THAT(ticks(AxisType::linear, 0.f, 0.01f, 0.005f), ElementsAre(0, 0.005f, 0.01f));
    EXPECT_THAT(ticks(AxisType::logarithmic, 100.f, 300.f, 1.f), ElementsAre(100, 200, 300));
    EXPECT_THAT(ticks(AxisType::logarithmic, 100.f, 150.f, 1.f), ElementsAre(110, 120, 130, 140));

    for (const auto type : {AxisType::linear, AxisType::logarithmic})
        for (const float max : {5.0f, 1.0f, INFINITY, NAN})
            EXPECT_THAT(ticks(type, 5.f, max, 1.f), IsEmpty());
    EXPECT_LT(ticks(AxisType::linear, -1e30f, 1e30f, 1e-6f).size(), 300000u);
}

TEST(Labels, AreRoundedAndKeepTheirMagnitude)
{
    using enum chart::LabelStyle;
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

    for (const auto& [label, x] : {std::pair{"100", 278.3}, {"1K", 496.7}, {"10K", 715.0}})
    {
        const auto line = std::ranges::find(axes.getXLines(), juce::String(label), &chart::GridLine::label);
        ASSERT_NE(line, axes.getXLines().end());
        EXPECT_NEAR(60 + line->pixel, x, 0.05);
    }
    EXPECT_EQ(labelsOf(axes.getXLines()), "10 20 30 50 70 100 200 300 500 700 1K 2K 3K 5K 7K 10K 20K");
    EXPECT_EQ(labelsOf(axes.getYLines()), "-30 -25 -20 -15 -10 -5 0 5 10 15 20");

    window.setSize(800, 550);
    EXPECT_EQ(labelsOf(axes.getYLines()), "-30 -20 -10 0 10 20");
}

TEST(Axes, SurviveUselessRangesAndTinySizes)
{
    const test::ScopedSetting reversed(settings::spectrumMaxHz, 5);
    test::ChartWindow window;
    const chart::SSystemRange usual{10, -35, 22050, 20};
    window.editor.getBaseSeries(chart::BaseSeries::averageBefore)->setDataProvider(test::flatSpectrum(0));

    chart::ChartControlsConfig config;
    config.AVG_BEFORE = chart::State::on;
    config.zoomHistory = {{0, 0, 0, 0}, {10, 5, 100, -5}, {10, -35, INFINITY, 20}, {NAN, 0, 1, 1}};
    window.editor.applyConfig(config, true);
    window.impulses.autoscale();

    for (const int size : {1, 71, 95, 130})
    {
        window.setSize(size, size);
        window.render();
    }
    EXPECT_EQ(window.editor.getRange(), usual);
    EXPECT_THAT(window.editor.getZoomHistory(), IsEmpty());
}
