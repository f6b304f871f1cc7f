#pragma once

#include "view/workflow/WorkPage.h"

class LevelsPageComponent;

/** The step that sets the output volume, the input gain and each channel's level. */
class LevelsPage final : public WorkPage
{
public:
    LevelsPage();

    void pageShown() override;
    void pageHidden() override;

private:
    void initContent() override;

    LevelsPageComponent* panel = nullptr;

    /** A new panel has just opened the devices. Doing so again would repeat every warning about them. */
    bool panelIsStale = false;
};
