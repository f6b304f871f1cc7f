#include "TaskManager.h"

#include "CompositeTask.h"

TaskManager::TaskManager() : composite(new CompositeTask(*this)) {}

TaskManager::~TaskManager()
{
    tasksChanged.disconnect_all_slots();
    flushDelayedFunctions();
}

unsigned TaskManager::addTask(const juce::String& text, bool busy)
{
    return add(text, busy, false);
}

unsigned TaskManager::addCancellableTask(const juce::String& text, bool busy)
{
    return add(text, busy, true);
}

unsigned TaskManager::add(const juce::String& text, bool busy, bool cancellable)
{
    static std::atomic<unsigned> lastId{0};
    const unsigned id = ++lastId;
    const Task::Ptr task(new Task(text, busy ? Task::busyProgress : 0.0f, cancellable));

    executeFunction(
        [this, id, task]
        {
            {
                const juce::ScopedLock locked(lock);
                tasks.emplace(id, task);
            }
            tasksChanged();
        });
    return id;
}

void TaskManager::updateTask(unsigned id, float progress)
{
    postChange(id, [progress](Task& task) { task.progress = progress; });
    throwIfCancelled(id);
}

void TaskManager::updateTaskMessage(unsigned id, const juce::String& text)
{
    postChange(id, [text](Task& task) { task.text = text; });
    throwIfCancelled(id);
}

void TaskManager::removeTask(unsigned id, unsigned delayMs)
{
    if (delayMs != 0)
        postChange(id, [](Task& task) { task.progress = 1.0f; });

    executeFunction(
        [this, id]
        {
            {
                const juce::ScopedLock locked(lock);
                tasks.erase(id);
            }
            tasksChanged();
        },
        delayMs);
}

Task::Ptr TaskManager::findTask(unsigned id) const
{
    const juce::ScopedLock locked(lock);
    if (id == currentTask && !tasks.empty())
        return tasks.size() == 1 ? tasks.begin()->second : composite;

    const auto found = tasks.find(id);
    return found != tasks.end() ? found->second : nullptr;
}

std::map<unsigned, Task::Ptr> TaskManager::getTasks() const
{
    const juce::ScopedLock locked(lock);
    return tasks;
}

void TaskManager::postChange(unsigned id, std::function<void(Task&)> change)
{
    executeFunction(
        [this, id, change = std::move(change)]
        {
            if (const auto found = tasks.find(id); found != tasks.end())
            {
                change(*found->second);
                tasksChanged();
            }
        });
}

void TaskManager::throwIfCancelled(unsigned id) const
{
    if (const auto task = findTask(id); task != nullptr && task->isCancelled())
        throw TaskCancelledException();
}

ScopedTask::~ScopedTask()
{
    if (auto* list = TaskManager::getInstanceWithoutCreating())
        list->removeTask(id);
}
