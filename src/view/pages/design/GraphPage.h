#pragma once

#include "view/workflow/WorkPage.h"

/** The step that shapes the target curves and has the filters designed. */
class GraphPage final : public WorkPage
{
public:
    GraphPage();

private:
    void initContent() override;
};
