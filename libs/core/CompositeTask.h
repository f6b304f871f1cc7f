#pragma once

#include "Task.h"

class TaskManager;

/** All current tasks as one: their texts joined, their mean progress. */
class CompositeTask final : public Task
{
public:
    explicit CompositeTask(const TaskManager& taskList) : Task({}, 0.0f, true), list(taskList) {}

    float getProgress() const override;
    juce::String getMessage() const override;

    /** Cancels each task that can be cancelled. */
    void cancel() override;
    bool isCancellable() const override;
    bool isCancelled() const override;

private:
    const TaskManager& list;
};
