/*
 * Answers each query by asking the tasks that are in the list at that moment, and stores no
 * result.
 */
#include "CompositeTask.h"

#include "TaskManager.h"

float CompositeTask::getProgress() const
{
    // One copy serves both the sum and the count. Progress of 0.2 and 0.6 gives 0.4; an empty list
    // gives 0 instead of a division by zero.
    const auto tasks = list.getTasks();
    float sum = 0.0f;
    for (const auto& [id, task] : tasks)
        sum += task->getProgress();
    return tasks.empty() ? 0.0f : sum / static_cast<float>(tasks.size());
}

juce::String CompositeTask::getMessage() const
{
    juce::String joined;
    for (const auto& [id, task] : list.getTasks())
        joined << (joined.isEmpty() ? "" : " / ") << task->getMessage();
    return joined;
}

void CompositeTask::cancel()
{
    for (const auto& [id, task] : list.getTasks())
        if (task->isCancellable())
            task->cancel();
}

bool CompositeTask::isCancellable() const
{
    return std::ranges::any_of(list.getTasks(), [](const auto& entry) { return entry.second->isCancellable(); });
}

bool CompositeTask::isCancelled() const
{
    return std::ranges::any_of(list.getTasks(), [](const auto& entry) { return entry.second->isCancelled(); });
}
