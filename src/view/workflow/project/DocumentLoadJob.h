#pragma once

#include "DocumentJob.h"

/** Reads a file into a new project and posts DocumentLoadedMessage or DocumentLoadError. The user can cancel it. */
class DocumentLoadJob final : public DocumentJob
{
public:
    DocumentLoadJob(juce::MessageListener& resultReceiver, const juce::File& projectFile);

private:
    ERR_CODE run() override;
    void progress(double fraction) override;
    bool wasCancelled() const;
};
