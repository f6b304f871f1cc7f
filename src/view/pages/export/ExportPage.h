#pragma once

#include "view/workflow/WorkPage.h"

/** The step that loads the filters into the device's slots. */
class ExportPage final : public WorkPage
{
public:
    ExportPage();

    void pageShown() override;

private:
    void initContent() override;
};
