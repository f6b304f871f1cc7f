/*
 * Plays a user at the filter-design page: the tests press its buttons, click its rows and drag in
 * its charts, then read the outcome from the document, the charts, the prompts and the devices.
 * Each test builds its own DesignFixture, which supplies the window, the scripted prompts and the
 * devices. The current document and the job, audio and data managers are reached through global
 * accessors, so a change made there directly is seen by the page as well. Most checks turn on
 * stale channels: an edit marks its channels, and the next design works through the marked ones
 * and clears them.
 */
#include "DesignFixture.h"
#include "core/ApplicationFolders.h"
#include "model/Targets.h"
#include "view/pages/design/tools/CrossoverWindowComponent.h"

using chart::BaseSeries;
using chart::State;
using Channels = std::vector<unsigned>;

namespace
{
// Drags the third breakpoint up by 25 pixels, as y grows downwards on screen. The curve needs
// three points or more, since at(2) throws otherwise.
void raiseABreakpoint(ChannelChart& view)
{
    // The cast is unchecked, so the chart passed in must really be a FilterEditor.
    auto& curve = static_cast<FilterEditor&>(view).getTargetCurve();
    const auto point = curve.getBreakpoints()->getPoints().at(2).roundToInt();
    test::drag({curve, point}, {curve, point.translated(0, -25)});
}

// Pause between two looks for a modal dialog.
constexpr int dialogPollMs = 20;

// Counts busySignal from its construction on, so it is created after the jobs that should not
// count. The slot keeps a pointer to this object, which therefore has to stay where it was built.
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

    // Copies the levels out of the channel's curve, so that they can be compared after a later
    // design has changed the curve.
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
    // Channels 0 and 1 form one group, so a drag in the chart of channel 0 marks both and leaves
    // channel 2 alone. The parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(page.staleChannels(), (Channels{0, 1}));

    page.press("Optimize");
    EXPECT_EQ(page.staleChannels(), Channels{});
    EXPECT_TRUE(filterOf(1) != right);
    EXPECT_TRUE(filterOf(2) == centre);

    // Nothing is stale now, so this third press may start no job. The two document fields are
    // reset first to show that the press still sets them.
    const JobCounter jobs;
    document->modified = false;
    document->filterCreationDate.clear();
    page.press("Optimize");
    EXPECT_EQ(jobs.starts, 0);
    EXPECT_TRUE(document->modified);
    EXPECT_EQ(document->filterCreationDate.length(), 10);
    EXPECT_EQ(page.prompts.transcript(), "");

    // The designs had switched averageBefore off; processing another recording has to bring it
    // back.
    ASSERT_TRUE(test::process(test::record(test::makeRoom(3, 2).back()), 1));
    EXPECT_EQ(page.stateOf(page.spectra(0), BaseSeries::averageBefore), State::on) << "a new position blanks the chart";
}

TEST(Optimize, AsksForTheMeasurementsThatAreMissing)
{
    DesignFixture page(2, 2);
    const JobCounter jobs;
    // The first measurement is gone for both presses, but while the minimum is 3 the prompt about
    // the number comes first. After the block the setting no longer applies, and the second press
    // gets as far as the missing measurement.
    exchangeMeasurement(*kavri::currentDocument(), 0, nullptr);
    {
        const test::ScopedSetting needsMore(settings::minNumberOfMeasurements, 3);
        page.press("Optimize");
    }
    page.press("Optimize");

    // Must abort on a wrong count, because the next lines index both prompts.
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
    // No onLoad handler is set on the device in this test, and the load fails. The design before
    // it still counts, which is why Save Filter becomes enabled.
    ASSERT_EQ(page.prompts.shown.size(), 1u);
    EXPECT_EQ(page.prompts.shown[0].title, "Export failed");
    EXPECT_TRUE(page.window.button("Save Filter").isEnabled());

    page.press("Create filters");
    EXPECT_EQ(page.prompts.shown.size(), 2u) << "finished filters are exported again";
}

TEST(Optimize, DirectExportLoadsTheFirstSlotAndSaysSo)
{
    const test::ScopedFeatures edition{features::directExport.is(true)};
    DesignFixture page(2);
    std::vector<unsigned> loadedSlots;
    // Answers for the device: notes the slot, looks into the document it is sent and reports
    // success.
    page.devices[0].onLoad = [&](unsigned slot, std::string_view document)
    {
        loadedSlots.push_back(slot);
        EXPECT_NE(document.find("Channel"), std::string_view::npos);
        return tonvale_io::Result_kOk;
    };
    AudioManager::getInstance()->selectDevice(0);

    page.press("Create filters");
    EXPECT_EQ(loadedSlots, Channels{0});
    EXPECT_EQ(page.staleChannels(), Channels{});
    EXPECT_EQ(page.prompts.transcript(), "Export successful: Filter export to device was successful\n");

    const JobCounter jobs;
    page.press("Create filters");
    EXPECT_EQ(loadedSlots, (Channels{0, 0})) << "finished filters go to the device alone";
    // With no stale channel there is nothing to design, so the one job belongs to the load that
    // added the second 0 to loadedSlots.
    EXPECT_EQ(jobs.starts, 1);
    EXPECT_FALSE(DspJobManager::getInstance()->isBusy());
}

TEST(Optimize, AChannelWithoutCorrectionKeepsItsCurveAndHidesNoOther)
{
    DesignFixture page(3);
    // Has to be set before the design, which then leaves this channel's chart on averageBefore
    // while channel 0 moves on to averageAfter.
    kavri::currentDocument()->chinfomap[2].isNoEq = true;
    page.press("Optimize");

    EXPECT_EQ(page.stateOf(page.spectra(2), BaseSeries::averageBefore), State::on);
    EXPECT_EQ(page.stateOf(page.spectra(0), BaseSeries::averageAfter), State::on);
}

TEST(DesignPage, TakesNoInputWhileAJobRuns)
{
    DesignFixture page(3);
    // Makes the manager busy without any real work. The matching postJobFinished below is needed
    // before the page takes clicks again.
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

TEST(DesignPage, EveryToolIsReachedFromItsButtonAndTheChartsFollow)
{
    const test::ScopedFeatures edition{features::filterFile.is(true), features::crossovers.is(true),
                                       features::delayAndGain.is(true), features::spectrumExport.is(true)};
    DesignFixture page(3);
    const auto document = kavri::currentDocument();
    page.press("Optimize");
    ASSERT_TRUE(page.window.button("Save Filter").isEnabled());

    const auto filters = getApplicationFolder(FolderType::Filters);
    // Prompts use up these files in order: the first goes to Save Filter, the second to Export
    // Spectrum.
    page.prompts.files = {filters.getChildFile("Room.filter"), page.folder / "spectra.xml"};
    page.press("Save Filter");
    page.press("Export Spectrum");
    EXPECT_TRUE(filters.getChildFile("Room.filter").existsAsFile()) << page.prompts.transcript();
    const auto spectra = juce::parseXML(page.folder / "spectra.xml");
    ASSERT_NE(spectra, nullptr);
    EXPECT_EQ(spectra->getChildByName("SpectrumXML")->getIntAttribute("SpectrumCount"), 3);

    // Reads the target that the charts work with, which is held apart from the one in the
    // document.
    const auto shownTarget = [](unsigned channel) { return DataProxy::getInstance()->findChannel(channel)->target; };
    auto edited = document->chtargets.at(0);
    edited.tgtBreakPoints.at(1).gain += 3;
    for (const unsigned channel : {0u, 1u})
        document->setChannelTarget(channel, edited);
    // Clears any marks left by the edit above, so that the stale channels found next come from
    // Auto Target alone.
    setFiltersValid(*document, true);
    page.prompts.answers = {true};
    page.press("Auto Target");
    EXPECT_EQ(page.staleChannels(), (Channels{0, 1}));
    EXPECT_FALSE(isSameTarget(document->chtargets.at(1), edited));
    EXPECT_TRUE(isSameTarget(shownTarget(1), document->chtargets.at(0)));

    const bool lowPassOn = document->chtargets.at(2).LPSlopeOn;
    // Schedules the work before the click, because the click opens a modal dialog and the work has
    // to run while that is up. The timers refer to locals of this call, so the click must not
    // return before the work is done.
    const auto inDialog = [&](const juce::String& tool, const std::function<void(juce::Component&)>& work)
    {
        std::function<void()> workOnceShown = [&]
        {
            if (auto* dialog = juce::Component::getCurrentlyModalComponent())
                return work(*dialog);
            // A delayed call fires once, so it is scheduled anew until a dialog is there.
            juce::Timer::callAfterDelay(dialogPollMs, workOnceShown);
        };
        juce::Timer::callAfterDelay(dialogPollMs, workOnceShown);
        test::click(page.window.button(tool));
    };

    inDialog("CrossOvers",
             [&](juce::Component& dialog)
             {
                 auto& table = test::widget<crossoverWindowComponent>(dialog);
                 // Row 4 is the low pass of channel 2: with two rows to a channel, low pass first,
                 // 2 * 2 + 0 = 4.
                 table.setSlopeEnabled(4, !lowPassOn);
                 test::click(test::widget<juce::Button>(table, "Apply"));
             });
    EXPECT_EQ(shownTarget(2).LPSlopeOn, !lowPassOn);
    // Channels 0 and 1 are still stale from Auto Target; the crossover edit adds channel 2.
    EXPECT_EQ(page.staleChannels(), (Channels{0, 1, 2}));

    setFiltersValid(*document, true);
    inDialog("Delay/Gain",
             [&](juce::Component& dialog)
             {
                 // Turns on gainDelayInFilter, which concerns the filters of all three channels
                 // and so makes them all stale.
                 test::click(test::widget<juce::ToggleButton>(dialog));
                 test::click(test::widget<juce::Button>(dialog, "OK"));
             });
    EXPECT_TRUE(document->gainDelayInFilter);
    EXPECT_EQ(page.staleChannels(), (Channels{0, 1, 2}));
    EXPECT_FALSE(page.window.button("Save Filter").isEnabled()) << "the page looks at the filters again";
}
