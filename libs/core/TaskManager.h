#pragma once

#include "ExecuteFunctionMessageHandler.h"
#include "Singleton.h"
#include "Task.h"

#include <boost/signals2/signal.hpp>

/** The list of what is going on. Any thread may call it; every change takes effect on the message thread. */
class TaskManager final : public Kavri::Singleton<TaskManager>, public utility::ExecuteFunctionMessageHandler
{
public:
    /** Never a task's id. Where a task is looked up it stands for the only task, or for the composite of several. */
    static constexpr unsigned currentTask = 0;

    /** A busy task shows an indeterminate bar, any other starts at 0. Ids start at 1 and are never reused. */
    unsigned addTask(const juce::String& text, bool busy);
    unsigned addCancellableTask(const juce::String& text, bool busy);

    /** Both throw TaskCancelledException once the user has cancelled the task. An unknown id is ignored. */
    void updateTask(unsigned id, float progress);
    void updateTaskMessage(unsigned id, const juce::String& text);

    /** With a delay, the task shows as complete until it goes. */
    void removeTask(unsigned id, unsigned delayMs = 0);

    /** Null when there is no such task, or its insertion has not been delivered yet. */
    Task::Ptr findTask(unsigned id) const;
    std::map<unsigned, Task::Ptr> getTasks() const;

    /** Emitted on the message thread after every change. */
    boost::signals2::signal<void()> tasksChanged;

private:
    friend class Kavri::Singleton<TaskManager>;
    TaskManager();
    ~TaskManager() override;

    unsigned add(const juce::String& text, bool busy, bool cancellable);
    void postChange(unsigned id, std::function<void(Task&)> change);
    void throwIfCancelled(unsigned id) const;

    juce::CriticalSection lock;
    std::map<unsigned, Task::Ptr> tasks;
    const Task::Ptr composite;
};

/** A busy task for the length of a scope. */
class ScopedTask
{
public:
    explicit ScopedTask(const juce::String& text) : id(TaskManager::getInstance()->addTask(text, true)) {}
    ~ScopedTask();

    const unsigned id;

    JUCE_DECLARE_NON_COPYABLE(ScopedTask)
};
