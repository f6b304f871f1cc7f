/*
 * Asks the user before a project is loaded over, saved or left. Small helpers copy what a question
 * needs under the project's lock and release it before a dialog opens, so a job that needs the
 * lock does not wait for the user's answer.
 */
#include "ProjectPrompts.h"

#include "core/ApplicationFolders.h"
#include "core/Prompts.h"
#include "core/Text.h"

namespace
{
// Without a dot: the callers put "." or "*." in front.
const juce::String projectExtension = "kprj";

bool isModified(const kavri::KavriDocument& project)
{
    // DocumentSaveJob sets this flag under the same lock.
    const juce::ScopedLock locked(project.lock);
    return project.modified;
}

bool hasDevices(const kavri::KavriDocument& project)
{
    const juce::ScopedLock locked(project.lock);
    return project.record.isNotEmpty() && project.playback.isNotEmpty();
}

juce::File proposedFile(const kavri::KavriDocument& project)
{
    const juce::ScopedLock locked(project.lock);
    // The title is made a legal file name first, so it cannot lead out of the folder: "Living room
    // 2" proposes "Living room 2.kprj".
    return getApplicationFolder(FolderType::Projects)
        .getChildFile(toLegalFileName(project.title) + "." + projectExtension);
}
} // namespace

std::optional<juce::File> askForProjectToLoad(const kavri::KavriDocument& current)
{
    auto& prompts = Prompts::get();
    // An unmodified project goes straight to the file chooser; a refusal returns before the
    // chooser opens.
    if (isModified(current) &&
        !prompts.ask(Prompts::Icon::WarningIcon, "Load project",
                     "If you load a new project, all unsaved changes of your current project will be lost, continue ?"))
        return std::nullopt;

    return prompts.chooseFileToOpen("Load project...", getApplicationFolder(FolderType::Projects),
                                    "*." + projectExtension);
}

std::optional<juce::File> askWhereToSaveProject(const kavri::KavriDocument& project)
{
    auto& prompts = Prompts::get();
    if (hasDevices(project))
        return prompts.chooseFileToSave("Save project...", proposedFile(project), projectExtension);

    prompts.showMessage(Prompts::Icon::WarningIcon, "Save project", "No playback or record device has been chosen!");
    return std::nullopt;
}

bool confirmLeavingProject(const kavri::KavriDocument& project)
{
    return !isModified(project) ||
           Prompts::get().ask(Prompts::Icon::InfoIcon, "Quit application",
                              "Your changes will be lost if you leave application without saving the project!");
}
