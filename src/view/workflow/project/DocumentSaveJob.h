#pragma once

#include "DocumentJob.h"
#include "model/KavriDocument.h"

/** Writes a project under its file's name as title, and posts DocumentSaveMessage or DocumentSaveError.
    After a failure the project has its old title back, and counts as modified.
*/
class DocumentSaveJob final : public DocumentJob
{
public:
    DocumentSaveJob(juce::MessageListener& resultReceiver, kavri::KavriDocument::Ptr project,
                    const juce::File& projectFile);

private:
    ERR_CODE run() override;
    void setTitle(const juce::String& title);

    const kavri::KavriDocument::Ptr document;
    const juce::String previousTitle;
};
