#pragma once

#include "view/workflow/WorkPage.h"

/** The step that chooses the microphone and its calibration. */
class InputsPage final : public WorkPage
{
public:
    InputsPage();

    void pageShown() override;

private:
    void initContent() override;
};
