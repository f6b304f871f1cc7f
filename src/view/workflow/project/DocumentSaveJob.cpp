/*
 * Writes a project to a file whose name becomes its title. The constructor sets the title before
 * run() saves, and a failed save puts the former title back.
 */
#include "DocumentSaveJob.h"

#include "DocumentMessages.h"
#include "core/TaskManager.h"

namespace
{
juce::String titleFor(const juce::File& file)
{
    // The characters used in markup become underscores: "A<B>.kprj" gives "A_B_".
    return file.getFileNameWithoutExtension().replaceCharacters("<>&", "___");
}
} // namespace

DocumentSaveJob::DocumentSaveJob(juce::MessageListener& resultReceiver, kavri::KavriDocument::Ptr project,
                                 const juce::File& projectFile)
    : DocumentJob("DocumentSaveJob", resultReceiver, projectFile,
                  TaskManager::getInstance()->addTask("Saving project '" + titleFor(projectFile) + "'...", false)),
      document(std::move(project)),
      previousTitle(document->getDocumentTitle())
{
    // previousTitle holds the old title by now; reading it after this call would lose it.
    setTitle(titleFor(file));
}

ERR_CODE DocumentSaveJob::run()
{
    progress(Task::busyProgress);
    const auto result = document->saveDocumentWithProgress(file, this);
    if (result.wasOk())
    {
        receiver.postMessage(new DocumentSaveMessage);
        return ERR_CODE::OK;
    }

    // Restored before the error is posted, so the receiver finds the old title in place.
    setTitle(previousTitle);
    showInTask(result.getErrorMessage(), 1.0f);
    receiver.postMessage(new DocumentSaveError(result.getErrorMessage()));
    return ERR_CODE::OK;
}

void DocumentSaveJob::setTitle(const juce::String& title)
{
    const juce::ScopedLock locked(document->lock);
    document->title = title;
    document->modified = true;
}
