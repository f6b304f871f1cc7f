#pragma once

#include "view/workflow/WorkPage.h"

/** The step that sets the output volume, the input gain and each channel's level. */
class LevelsPage final : public WorkPage
{
public:
    LevelsPage();

private:
    void initContent() override;
};
