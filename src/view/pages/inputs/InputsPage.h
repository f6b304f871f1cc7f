#pragma once

#include "view/workflow/WorkPage.h"

class InputsPageComponent;

/** The step that chooses the microphone and its calibration. */
class InputsPage final : public WorkPage
{
public:
    InputsPage();

    void pageShown() override;
    void setPageEnabled(bool jobsRunning) override;

private:
    void initContent() override;

    InputsPageComponent* panel = nullptr;
};
