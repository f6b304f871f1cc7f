#pragma once

#include "core/TaskManager.h"
#include "device_api/Callbacks.h"

/** Shows a device's progress in a task. Once the user has cancelled that, it asks the device to stop. */
class ProgressCallbackHandler final : public tonvale_io::IProgressCallback
{
public:
    explicit ProgressCallbackHandler(unsigned taskId) : task(taskId) {}

    bool setMessage(const char* text, int length) override
    {
        return update([&]
                      { TaskManager::getInstance()->updateTaskMessage(task, juce::String::fromUTF8(text, length)); });
    }

    bool setProgress(float fraction) override
    {
        return update([&] { TaskManager::getInstance()->updateTask(task, fraction); });
    }

private:
    bool update(const std::function<void()>& change)
    {
        try
        {
            change();
        }
        catch (const TaskCancelledException&)
        {
            cancelled = true;
        }
        return !cancelled;
    }

    const unsigned task;
    bool cancelled = false;
};
