/*
 * Reads a project file into a fresh document and posts the outcome to the receiver. While it
 * reads, the document reports through progress(), which feeds the task and throws once the job has
 * to exit.
 */
#include "DocumentLoadJob.h"

#include "DocumentMessages.h"
#include "core/TaskManager.h"

DocumentLoadJob::DocumentLoadJob(juce::MessageListener& resultReceiver, const juce::File& projectFile)
    : DocumentJob("DocumentLoadJob", resultReceiver, projectFile,
                  TaskManager::getInstance()->addCancellableTask(
                      "Loading project '" + projectFile.getFileNameWithoutExtension() + "'...", false))
{
}

ERR_CODE DocumentLoadJob::run()
{
    const kavri::KavriDocument::Ptr document = new kavri::KavriDocument;
    const auto result = document->loadDocumentWithProgress(file, this);

    // Tested before the result, so a cancelled load answers with an empty text even if the read
    // succeeded or failed.
    if (wasCancelled())
    {
        receiver.postMessage(new DocumentLoadError({}));
    }
    else if (result.failed())
    {
        receiver.postMessage(new DocumentLoadError(result.getErrorMessage()));
        showInTask(result.getErrorMessage(), 1.0f);
    }
    else
    {
        // Must precede the post: installProject takes the last opened path from the document's
        // file.
        document->setFile(file);
        receiver.postMessage(new DocumentLoadedMessage(document));
    }
    return ERR_CODE::OK;
}

void DocumentLoadJob::progress(double fraction)
{
    // Quitting need not wait for a project that nobody will see.
    if (shouldExit())
        throw TaskCancelledException();

    // At 1.0 the read is done but the receiver still has work, so the task turns busy instead of
    // showing as finished.
    if (fraction >= 1.0)
        showInTask("Updating user interface, please wait...", Task::busyProgress);
    else
        DocumentJob::progress(fraction);
}

bool DocumentLoadJob::wasCancelled() const
{
    const auto shown = TaskManager::getInstance()->findTask(task);
    return shouldExit() || (shown != nullptr && shown->isCancelled());
}
