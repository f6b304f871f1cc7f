/*
 * Saves and loads project files through the window's buttons, with the answers to file choosers
 * and questions scripted in advance. The work runs on the job pool, so the tests wait for it to be
 * idle before they look at files, titles or prompts. ProjectFixture supplies two documents:
 * `original` is the current one that gets saved, and `project` is the one written to disk to be
 * loaded. An outcome is read from the prompts shown and from whether `original` is still current.
 */
#include "ProjectFixture.h"
#include "core/ApplicationFolders.h"
#include "core/TaskManager.h"

#include <gmock/gmock.h>

using namespace test;
using testing::HasSubstr;

namespace
{
struct ProjectFile : testing::Test, ProjectFixture
{
    // Saving is refused while no device is chosen, as the last part of
    // FailuresAreReportedAndKeepTheProject shows, so the new project needs both names.
    ProjectFile() { original->playback = original->record = "Maker:Amp"; }

    void saveAs(const juce::File& typed)
    {
        // The answer must be queued before the click, because the click is what asks for the file.
        prompts.files.push_back(typed);
        click(window.button("Save project"));
        ASSERT_TRUE(waitForIdlePool());
    }
};
} // namespace

TEST_F(ProjectFile, SavesAndLoadsWithProgress)
{
    std::set<juce::String> texts;
    // Declared after `texts`, so that it disconnects before the set is destroyed.
    const boost::signals2::scoped_connection watching = TaskManager::getInstance()->tasksChanged.connect(
        [&]
        {
            texts.insert(findWidgets<ProgressBarComponent>(window).empty()
                             ? ""
                             : widget<ProgressBarComponent>(window).getTitle());
        });

    saveAs(folder / "R&D.txt");
    // The typed extension is replaced, and the file keeps its "&", while the title shown in the
    // window turns it into "_".
    EXPECT_TRUE((folder / "R&D.kprj").existsAsFile());
    EXPECT_FALSE(original->modified);
    EXPECT_EQ(window.getName(), "Tonvale for Morvane (R_D)");
    EXPECT_EQ(settings::lastOpenedProject.get(), "");
    // The save's task must be gone before the load adds its own, since the slot above looks for a
    // single progress bar.
    ASSERT_TRUE(runUntil([] { return TaskManager::getInstance()->getTasks().empty(); }));

    ASSERT_TRUE(load());
    EXPECT_EQ(window.getName(), "Tonvale for Morvane (Den)");
    EXPECT_EQ(settings::lastOpenedProject.get(), file.getFullPathName());
    EXPECT_THAT(texts, testing::IsSupersetOf({"Saving project 'R_D'...", "Loading project 'Den'...",
                                              "Updating user interface, please wait..."}));
}

TEST_F(ProjectFile, NothingIsLostUnasked)
{
    file.replaceWithText("earlier work");
    // A title made of path parts must not move the suggested file out of the projects folder.
    original->set(original->title, "../../Den");
    saveAs(folder / "Den");

    // The first prompt is the file chooser and the second asks about overwriting. No answer is
    // scripted for it, and the file must stay as it was.
    ASSERT_EQ(prompts.shown.size(), 2u) << prompts.transcript();
    EXPECT_EQ(juce::File(prompts.shown[0].text).getParentDirectory(), getApplicationFolder(FolderType::Projects));
    EXPECT_THAT(prompts.shown[1].text.toStdString(), HasSubstr("Den.kprj"));
    EXPECT_EQ(file.loadFileAsString(), "earlier work");

    EXPECT_FALSE(load());
    EXPECT_THAT(prompts.transcript(), HasSubstr("all unsaved changes"));
}

TEST_F(ProjectFile, FailuresAreReportedAndKeepTheProject)
{
    const auto title = original->title;
    file.replaceWithText("not a project");
    // A path below a regular file cannot be created, so the save must fail. The macro is needed
    // because an ASSERT inside saveAs() only leaves saveAs().
    ASSERT_NO_FATAL_FAILURE(saveAs(file.getChildFile("below a file")));
    EXPECT_EQ(prompts.shown.back().title, "Save project");
    EXPECT_EQ(original->title, title);
    EXPECT_TRUE(original->modified);

    // Accepts the loss of unsaved changes. The steps of startLoading() are spelled out because it
    // would first overwrite the broken file with a good project.
    prompts.answers.push_back(true);
    prompts.files.push_back(file);
    click(window.button("Load project"));
    ASSERT_TRUE(waitForIdlePool());
    EXPECT_EQ(prompts.shown.back().title, "Load project");
    EXPECT_FALSE(isInstalled());

    original->record.clear();
    click(window.button("Save project"));
    EXPECT_EQ(prompts.shown.back().text, "No playback or record device has been chosen!");
}

TEST_F(ProjectFile, ALoadCanBeCancelled)
{
    // Jobs that do not count as the pool's work keep the load waiting, and leave the buttons enabled.
    auto& pool = *DspJobManager::getInstance();
    // The event is reset by hand, so one signal releases every waiting job. It is shared because a
    // job may outlive this function.
    const auto released = std::make_shared<juce::WaitableEvent>(true);
    for (int thread = 0; thread < pool.getNumThreads(); ++thread)
        pool.addJob(std::function<void()>([released] { released->wait(static_cast<int>(patience.count())); }));

    startLoading();
    click(window.button("Cancel"));
    released->signal();

    ASSERT_TRUE(waitForIdlePool());
    EXPECT_FALSE(isInstalled());
    // Only the file chooser was shown: a cancelled load is not reported as a failure.
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.transcript();
    EXPECT_TRUE(window.button("Load project").isEnabled());
}

TEST_F(ProjectFile, TheLastProjectWaitsForTheFirstScan)
{
    project->saveDocument(file);
    const ScopedSetting openLast(settings::openLast, true);
    settings::lastOpenedProject.set(file.getFullPathName());

    // Made after the settings, which must be in place when it looks for a project to open.
    const ProgressWindow barAtStartUp(window);
    ASSERT_TRUE(waitForIdlePool());
    // The pool is idle, so the project is being held back and is not merely slow to load.
    EXPECT_FALSE(isInstalled());

    AudioManager::getInstance()->noteScanDone();
    ASSERT_TRUE(waitForIdlePool());
    EXPECT_TRUE(isInstalled()) << prompts.transcript();
}
