#pragma once

#include "core/IProgressCallback.h"
#include "dsp/DspJob.h"

/** A job on a project file. It shows a task for as long as it lives, and answers with one message. */
class DocumentJob : public DspJobBase, protected kavri::IProgressCallback
{
public:
    ~DocumentJob() override;

protected:
    DocumentJob(const juce::String& name, juce::MessageListener& resultReceiver, juce::File projectFile,
                unsigned taskId);

    void progress(double fraction) override;
    void showInTask(const juce::String& text, float taskProgress) const;

    juce::MessageListener& receiver;
    const juce::File file;
    const unsigned task;
};
