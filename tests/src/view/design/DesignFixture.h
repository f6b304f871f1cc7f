/*
 * Sets up a workflow window on the filter design page for a measured project, with simulated
 * devices and scripted answers to file prompts. Tests act through captions, rows and charts as a
 * user would, and the helpers wait for jobs or drag images before they return. Charts work out
 * their shapes when painted, so actions that change data end with a repaint. Project data are
 * reached through the current document, not through the fixture.
 */
#pragma once

#include "controller/Wiring.h"
#include "dsp/design/DesignState.h"
#include "fixtures/Projects.h"
#include "model/hub/DataProxy.h"
#include "support/FakeDevice.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"
#include "support/WorkflowWindow.h"
#include "view/charts/legend/ChartControl.h"
#include "view/pages/design/GraphPage.h"

#include <gtest/gtest.h>

/** The window on its filter-design page, with a room that has been measured. */
struct DesignFixture : FakeDevices
{
    explicit DesignFixture(unsigned channels, unsigned positions = 1)
    {
        /* Every simulated device gets as many outputs as the project has channels, before the
           project and the page are set up. */
        for (auto& device : devices)
            device.outputs.assign(channels, "Output");
        WorkflowManager::getInstance()->setStepHidden(PageKind::filterExport, false);

        const auto document = test::measuredProject(channels, positions);
        document->playback = document->record = "Maker:Amp";
        /* The project has to exist before the page is entered, because the page shows its
           channels. */
        window.goTo(PageKind::filterDesign);
        paint();
    }

    /* Removes the setting so that one test's project does not carry over to the next. */
    ~DesignFixture() { settings::lastOpenedProject.remove(); }

    /** Series work out their shapes when they are painted. */
    void paint() { test::takeScreenshot(window); }

    void press(const juce::String& caption)
    {
        test::click(window.button(caption));
        /* Work started by the button may run in the background; painting earlier would show the
           old curves. */
        test::waitForJobs();
        paint();
    }

    void loadProject(const juce::File& file)
    {
        /* The answer has to be queued first, because the prompt comes up during the click. */
        prompts.files.push_back(file);
        press("Load project");
    }

    ChannelsContainer& area() { return test::widget<ChannelsContainer>(window); }
    ChannelButton& button(unsigned channel) { return area().findChannel(channel)->button; }
    /* A spot inside the button, used both to grab a row and to drop on it. */
    test::Spot row(unsigned channel) { return {button(channel), {40, 12}}; }

    /** A button cannot be dragged again while the image of its last drag lingers. */
    void drag(unsigned channel, const test::Spot& destination)
    {
        test::drag(row(channel), destination);
        EXPECT_TRUE(test::runUntil([this] { return !area().isDragAndDropActive(); }));
    }

    void detach(unsigned channel) { test::click(test::widget<ChannelRemoveButton>(button(channel))); }

    /* The flag picks the chart: true for spectra, false for impulses. */
    ChannelChart& spectra(unsigned channel) { return area().findChannel(channel)->getChart(true); }
    ChannelChart& impulses(unsigned channel) { return area().findChannel(channel)->getChart(false); }

    static chart::State stateOf(ChannelChart& view, chart::BaseSeries role)
    {
        return view.getBaseSeries(role)->getState();
    }

    static void clickLegend(ChannelChart& view, chart::BaseSeries role)
    {
        for (auto* entry : test::findWidgets<ChartControl>(view))
            if (&entry->getSource() == view.getBaseSeries(role).get())
                return test::click(*entry);
        FAIL() << "No such legend entry";
    }

    /** Drags a rubber band from a corner where no curve is. */
    static void zoomIn(ChannelChart& view)
    {
        /* Fractions of the plot keep the rubber band in the same place for any window size or
           channel count. */
        const auto plot = view.getPlotBounds();
        test::drag({view, plot.getRelativePoint(0.3f, 0.04f)}, {view, plot.getRelativePoint(0.8f, 0.7f)});
    }

    static std::vector<unsigned> staleChannels() { return channelsWithStaleFilters(*kavri::currentDocument()); }

    /* Members are destroyed in reverse order: the wiring goes first, then the window, while
       prompts and folder still exist for both. */
    test::TemporaryFolder folder;
    test::ScriptedPrompts prompts;
    /* Just the design page is real. The empty ones fill the other steps, so that the workflow has
       somewhere to go. */
    test::WorkflowWindow window{{test::emptyPage(PageKind::setup, "System Config"),
                                 test::emptyPage(PageKind::measurements, "Measurements"), factoryOf<GraphPage>(),
                                 test::emptyPage(PageKind::filterExport, "Export")}};
    Wiring wiring;
};
