/*
 * Gives the levels tests a fake device, a workflow window around the real levels page, and a
 * fixture that joins the two. Amplifier keeps what it is told in plain fields: a test sets its
 * behaviour by writing to them and checks the page by reading them. The usual order is to edit the
 * project and the amplifier, call show, act on the widgets and then look at the fields.
 */
#pragma once

#include "device_api/TextBuffer.h"
#include "fixtures/Projects.h"
#include "model/KavriFileManager.h"
#include "support/FakeDevice.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/WorkflowWindow.h"
#include "view/pages/levels/LevelsPage.h"
#include "view/pages/levels/LevelsPageComponent.h"

#include <gmock/gmock.h>

/** A device with a volume, attenuations and test signals, whose outputs have no names until a test gives them some. */
struct Amplifier final : FakeDevice
{
    struct Signal
    {
        EStimulus kind;
        std::vector<unsigned> channels;
        // Kept so that a test can call it and play a device whose signal has run out by itself.
        tonvale_io::IStimulusCallback* callback;
    };

    // Four outputs are one more than the project has channels, which leaves output 3 free to move
    // a channel to.
    Amplifier() { outputs.assign(4, ""); }

    EResult start(unsigned, const unsigned* channels, unsigned count, tonvale_io::ICaptureCallback*) override
    {
        // Copies the list, since the array is the caller's. The capture callback is ignored, so no
        // audio is delivered from here.
        streamOutputs.assign(channels, channels + count);
        return tonvale_io::Result_kOk;
    }

    EResult playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                         tonvale_io::IStimulusCallback* callback) override
    {
        // Refuses before touching signal, so a failed start leaves the previous state as it was.
        if (!failure.empty())
            return tonvale_io::Result_kFailed;
        signal = {kind, {channels, channels + count}, callback};
        return tonvale_io::Result_kOk;
    }

    EResult getChannelLabel(unsigned, unsigned output, char* text, unsigned size) override
    {
        return labels.contains(output) ? tonvale_io::writeText(labels[output], text, size) : unsupported;
    }

    float getMasterVolume(char* text, unsigned size) override
    {
        // A null buffer asks for the number alone.
        if (text != nullptr)
            volumeText.copy(text, size); // unterminated when it is long
        return volume;
    }

    bool setMasterVolume(float newVolume) override
    {
        volume = newVolume;
        return true;
    }

    EResult getLastErrorMessage(char* text, unsigned size) override
    {
        return tonvale_io::writeText(failure, text, size);
    }
    void stopStimulus() override { signal.reset(); }
    float getMaxChannelAttenuation() override { return maxAttenuation; }
    // The lookup adds a zero entry for an output that has none, so a test that expects no entries
    // also proves that the page never asked.
    float getChannelAttenuation(unsigned output) override { return attenuations[output]; }

    std::vector<unsigned> streamOutputs;
    std::optional<Signal> signal;
    std::map<unsigned, std::string> labels;
    std::string failure, volumeText;
    float volume = 0.9f;
    float maxAttenuation = 24;
};

/** The levels step between empty ones, with a project of three channels. */
struct LevelsWindow
{
    LevelsWindow() { project->customSystem = true; }

    // Goes by way of the setup page so that levels is entered afresh even when it is already open.
    // Call it again after changing the project or the device behind the page's back.
    void show()
    {
        window.goTo(PageKind::setup);
        window.goTo(PageKind::levels);
        test::deliverMessages();
    }

    // Searches anew on each call because the rows can be replaced, so a reference should not be
    // kept across show.
    ChannelMapComponent& row(std::size_t index) { return *test::findWidgets<ChannelMapComponent>(window).at(index); }
    juce::Slider& slider(const char* id) { return test::widget<juce::Slider>(window, id); }
    void clickIn(std::size_t index, const char* control) { test::click(test::widget(row(index), control)); }

    // Reports the release as well, so the window sees a complete key stroke.
    void press(int key)
    {
        test::pressKey(window, juce::KeyPress(key));
        window.getPeer()->handleKeyUpOrDown(false);
    }

    // The window comes last, so it is destroyed first, while the project and the prompts still
    // exist.
    test::ScriptedPrompts prompts;
    const kavri::KavriDocument::Ptr project = test::newProject(3);
    test::WorkflowWindow window{{test::emptyPage(PageKind::setup, "Sound system"),
                                 test::emptyPage(PageKind::inputs, "Microphone"), factoryOf<LevelsPage>(),
                                 test::emptyPage(PageKind::measurements, "Measurements"),
                                 test::emptyPage(PageKind::filterDesign, "Filter design")}};
};

struct LevelsFixture : testing::Test, ListedDevices<Amplifier>, LevelsWindow
{
    // Selects the devices but does not show the page, which leaves the test body time to prepare
    // both sides.
    LevelsFixture()
    {
        AudioManager::getInstance()->selectDevice(0);
        CaptureManager::getInstance()->setDeviceIndex(CaptureManager::playbackDevice);
    }

    Amplifier& amplifier = devices[0];
};
