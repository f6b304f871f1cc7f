#pragma once

#include <juce_core/juce_core.h>

/** Thrown on a worker's own thread when it updates a task that the user has cancelled. */
struct TaskCancelledException : std::exception
{
    const char* what() const noexcept override { return "The task was cancelled"; }
};

/** Something going on, as the task bar shows it. Text and progress belong to the message thread. */
class Task : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Task>;

    /** The progress of a task that cannot tell how far it is. */
    static constexpr float busyProgress = 2.0f;

    Task(juce::String initialText, float initialProgress, bool canBeCancelled)
        : text(std::move(initialText)), progress(initialProgress), cancellable(canBeCancelled)
    {
    }

    virtual float getProgress() const { return progress; }
    virtual juce::String getMessage() const { return text; }
    virtual bool isCancellable() const { return cancellable; }

    /** Only sets a flag, which the worker notices at its next update. */
    virtual void cancel() { cancelled = true; }
    virtual bool isCancelled() const { return cancelled; }
    void clearCancelled() { cancelled = false; }

private:
    friend class TaskManager;

    juce::String text;
    float progress;
    const bool cancellable;
    std::atomic<bool> cancelled{false};
};
