#pragma once

#include "Fixtures.h"
#include "model/KavriFileManager.h"
#include "support/FakeDevice.h"
#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"

/** A window with a new project, two devices, and a 2.1 project made with them that waits to be loaded. */
struct ProjectFixture : FakeDevices
{
    ProjectFixture()
    {
        kavri::KavriFileManager::getInstance()->setDocument(original);
        project->title = "Den";
        project->playback = project->record = "Maker:Amp";
        project->channels = 3;
        project->srPlay = project->srCapture = 48000;
        project->chinfomap = {{0, {"Left", 1, 2.5f}}, {1, {"Right", 7, 4.0f}}, {2, {"LFE", 2, 6.0f, true}}};
    }

    ~ProjectFixture() { settings::lastOpenedProject.remove(); }

    void startLoading()
    {
        project->saveDocument(file);
        prompts.files.push_back(file);
        test::click(window.button("Load project"));
    }

    /** Whether the project has become the current one. */
    bool load()
    {
        startLoading();
        return waitForIdlePool() && isInstalled();
    }

    bool isInstalled() const { return kavri::currentDocument() != original; }

    test::TemporaryFolder folder;
    const juce::File file = folder / "Den.kprj";
    const kavri::KavriDocument::Ptr original = new kavri::KavriDocument;
    const kavri::KavriDocument::Ptr project = new kavri::KavriDocument;
    test::ScriptedPrompts prompts;
    test::WorkflowWindow window{sixEmptyPages()};
};
