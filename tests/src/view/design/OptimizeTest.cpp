#include "DesignFixture.h"

using chart::BaseSeries;
using chart::State;
using Channels = std::vector<unsigned>;

namespace
{
void raiseABreakpoint(ChannelChart& view)
{
    auto& curve = static_cast<FilterEditor&>(view).getTargetCurve();
    const auto point = curve.getBreakpoints()->getPoints().at(2).roundToInt();
    test::drag({curve, point}, {curve, point.translated(0, -25)});
}

struct JobCounter
{
    int starts = 0;
    boost::signals2::scoped_connection connection =
        DspJobManager::getInstance()->busySignal.connect([this] { ++starts; });
};
} // namespace

TEST(Optimize, DrawsTheCorrectionAndThenRedesignsOnlyWhatWasEdited)
{
    DesignFixture page(3);
    const auto document = kavri::currentDocument();
    EXPECT_EQ(page.stateOf(page.spectra(0), BaseSeries::averageBefore), State::on);
    EXPECT_EQ(page.stateOf(page.spectra(0), BaseSeries::averageAfter), State::noData);
    EXPECT_FALSE(page.window.isOpen(PageKind::filterExport));

    page.press("Optimize");
    EXPECT_TRUE(page.window.isOpen(PageKind::filterExport));
    EXPECT_EQ(page.staleChannels(), Channels{});
    EXPECT_EQ(page.spectra(0).getMemberSeries(1, BaseSeries::averageAfter)->getState(), State::on);
    for (auto* view : {&page.spectra(0), &page.impulses(0), &page.spectra(2)})
    {
        EXPECT_EQ(page.stateOf(*view, BaseSeries::averageBefore), State::off);
        EXPECT_EQ(page.stateOf(*view, BaseSeries::averageAfter), State::on);
    }

    const auto filterOf = [](unsigned channel)
    {
        const auto curve = DataProxy::getInstance()->findChannel(channel)->filter;
        std::vector<float> levels;
        for (int index = 0; index < static_cast<int>(curve->size()); ++index)
            levels.push_back(curve->getY(index));
        return levels;
    };
    const auto right = filterOf(1), centre = filterOf(2);
    raiseABreakpoint(page.spectra(0));
    EXPECT_EQ(page.staleChannels(), (Channels{0, 1}));

    page.press("Optimize");
    EXPECT_EQ(page.staleChannels(), Channels{});
    EXPECT_TRUE(filterOf(1) != right);
    EXPECT_TRUE(filterOf(2) == centre);

    const JobCounter jobs;
    document->modified = false;
    document->filterCreationDate.clear();
    page.press("Optimize");
    EXPECT_EQ(jobs.starts, 0);
    EXPECT_TRUE(document->modified);
    EXPECT_EQ(document->filterCreationDate.length(), 10);
    EXPECT_EQ(page.prompts.transcript(), "");

    ASSERT_TRUE(test::process(test::record(test::makeRoom(3, 2).back()), 1));
    EXPECT_EQ(page.stateOf(page.spectra(0), BaseSeries::averageBefore), State::on) << "a new position blanks the chart";
}

TEST(Optimize, AsksForTheMeasurementsThatAreMissing)
{
    DesignFixture page(2, 2);
    const JobCounter jobs;
    exchangeMeasurement(*kavri::currentDocument(), 0, nullptr);
    {
        const test::ScopedSetting needsMore(settings::minNumberOfMeasurements, 3);
        page.press("Optimize");
    }
    page.press("Optimize");

    ASSERT_EQ(page.prompts.shown.size(), 2u);
    EXPECT_TRUE(page.prompts.shown[0].text.startsWith("The required number of measurements must"));
    EXPECT_TRUE(page.prompts.shown[1].text.startsWith("The first measurement (in the sweet spot"));
    EXPECT_EQ(jobs.starts, 0);
}

TEST(Optimize, DirectExportReportsADeviceThatRefuses)
{
    const test::ScopedFeatures edition{features::directExport.is(true), features::filterFile.is(true),
                                       features::crossovers.is(true), features::delayAndGain.is(true),
                                       features::spectrumExport.is(true)};
    DesignFixture page(2);
    AudioManager::getInstance()->selectDevice(0);
    EXPECT_FALSE(page.window.button("Save Filter").isEnabled());

    page.press("Create filters");
    test::saveScreenshot(page.window, "design-all-tools");
    ASSERT_EQ(page.prompts.shown.size(), 1u);
    EXPECT_EQ(page.prompts.shown[0].title, "Export failed");
    EXPECT_TRUE(page.window.button("Save Filter").isEnabled());

    page.press("Create filters");
    EXPECT_EQ(page.prompts.shown.size(), 2u) << "finished filters are exported again";
}

TEST(Optimize, AChannelWithoutCorrectionKeepsItsCurveAndHidesNoOther)
{
    DesignFixture page(3);
    kavri::currentDocument()->chinfomap[2].isNoEq = true;
    page.press("Optimize");

    EXPECT_EQ(page.stateOf(page.spectra(2), BaseSeries::averageBefore), State::on);
    EXPECT_EQ(page.stateOf(page.spectra(0), BaseSeries::averageAfter), State::on);
}

TEST(DesignPage, TakesNoInputWhileAJobRuns)
{
    DesignFixture page(3);
    DspJobManager::getInstance()->postJobStarted();
    test::deliverMessages();

    test::click(page.row(2));
    EXPECT_EQ(page.area().getActiveGroup(), (Channels{0, 1}));
    EXPECT_FALSE(page.window.button("Auto Target").isEnabled());

    DspJobManager::getInstance()->postJobFinished();
    test::waitForJobs();
    test::click(page.row(2));
    EXPECT_EQ(page.area().getActiveGroup(), Channels{2});
}
