#pragma once

#include "view/workflow/WorkPage.h"

/** The step that chooses the playback device and the speaker system. */
class SoundCardPage final : public WorkPage
{
public:
    SoundCardPage();

    void pageShown() override;
    void setPageEnabled(bool jobsRunning) override;

private:
    void initContent() override;

    juce::Component* panel = nullptr;
};
