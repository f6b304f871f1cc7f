/*
 * Provides the setup and inputs steps in a real main window, with empty pages standing in for the
 * steps after them. Every test gets a new document, registered as the current one before the
 * window opens, and starts without remembered devices or calibration files. A test prepares its
 * devices, calls open and then acts through the helpers, which wait for the jobs that a click
 * starts.
 */
#pragma once

#include "device_api/SoftwareTopology.h"
#include "fixtures/Projects.h"
#include "model/KavriFileManager.h"
#include "support/FakeDevice.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/WorkflowWindow.h"
#include "view/pages/inputs/InputsPage.h"
#include "view/pages/setup/SoundCardPage.h"

#include <gmock/gmock.h>

/** A device whose name and rate a test chooses. */
struct NamedDevice : FakeDevice
{
    /* The pointer refers to the name member, so it is valid only until a test assigns another
       name. */
    const char* getName() override { return name.c_str(); }
    unsigned getDefaultSampleRate() override { return rate; }

    tonvale_io::EResult getTopologyInformation(const char* topology, unsigned sampleRate, char* text,
                                               unsigned size) const override
    {
        return tonvale_io::describeSoftwareTopology(topology, sampleRate, text, size);
    }

    std::string name = "Maker|Amp|";
    unsigned rate = 48000;
};

/** The first two steps in the main window, on a new project. */
class SetupFixture : public testing::Test
{
protected:
    SetupFixture()
    {
        kavri::KavriFileManager::getInstance()->setDocument(document);
        /* Settings outlive a single test, so a choice remembered by an earlier one would otherwise
           decide what is selected here. */
        settings::lastSelectedInput.remove();
        settings::lastSelectedOutput.remove();
        settings::micCalFileMapping.remove();
    }

    /* Closes the window before any destructor runs. Members of a derived fixture, such as its
       listed devices, are destroyed before those of this class, and the pages must not outlive
       them. */
    void TearDown() override { window.reset(); }

    /** Opens the window and waits for the first scan. */
    void open()
    {
        window.reset();
        window.emplace(std::vector{factoryOf<SoundCardPage>(), factoryOf<InputsPage>(),
                                   test::emptyPage(PageKind::levels), test::emptyPage(PageKind::filterExport)});
        /* Messages go first, since work posted while the window opens may start the jobs that are
           waited for next. */
        test::deliverMessages();
        test::waitForJobs();
    }

    juce::ComboBox& box(const juce::String& name) { return test::widget<juce::ComboBox>(*window, name); }
    bool shows(const juce::String& text) { return !test::findWidgets(*window, text).empty(); }

    void press(const juce::String& button)
    {
        test::click(window->button(button));
        test::waitForJobs();
    }

    /** Gives the project something to lose. */
    void addMeasurement()
    {
        /* The modified flag is cleared last, so a test can tell whether a later step touched the
           project. */
        document->measurements[0] = new kavri::MultiChannelMeasurement();
        document->srPlay = 48000;
        document->chinfomap[0].name = "Mine";
        document->modified = false;
    }

    const kavri::KavriDocument::Ptr document{new kavri::KavriDocument()};
    test::ScriptedPrompts user;
    std::optional<test::WorkflowWindow> window;
};
