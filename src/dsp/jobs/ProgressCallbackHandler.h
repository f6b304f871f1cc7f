#pragma once

#include "device_api/Callbacks.h"

#include <juce_core/juce_core.h>

/** Shows a device's progress in a task. Once the user has cancelled that, it asks the device to stop. */
class ProgressCallbackHandler final : public tonvale_io::IProgressCallback
{
public:
    /** An empty message brings the task's own text back. */
    ProgressCallbackHandler(unsigned taskId, juce::String taskText) : task(taskId), ownText(std::move(taskText)) {}

    bool setMessage(const char* text, int length) override;
    bool setProgress(float fraction) override;

private:
    bool update(const std::function<void()>& change);

    const unsigned task;
    const juce::String ownText;
    bool cancelled = false;
};
