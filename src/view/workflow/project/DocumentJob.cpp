/*
 * Ties one TaskManager entry to the lifetime of a job: the derived constructor adds the task and
 * hands over its id, progress and texts go to that id, and the destructor removes it.
 */
#include "DocumentJob.h"

#include "core/TaskManager.h"

DocumentJob::DocumentJob(const juce::String& name, juce::MessageListener& resultReceiver, juce::File projectFile,
                         unsigned taskId)
    : DspJobBase(name), receiver(resultReceiver), file(std::move(projectFile)), task(taskId)
{
}

DocumentJob::~DocumentJob()
{
    // At shutdown the manager may be gone already, and getInstance() would create it again.
    if (auto* tasks = TaskManager::getInstanceWithoutCreating())
        tasks->removeTask(task);
}

void DocumentJob::progress(double fraction)
{
    TaskManager::getInstance()->updateTask(task, static_cast<float>(fraction));
}

void DocumentJob::showInTask(const juce::String& text, float taskProgress) const
{
    TaskManager::getInstance()->updateTaskMessage(task, text);
    TaskManager::getInstance()->updateTask(task, taskProgress);
}
