#pragma once

#include "view/workflow/WorkPage.h"

/** The step that measures the loudspeakers at each listening position. */
class MeasurementsPage final : public WorkPage
{
public:
    MeasurementsPage();

    void pageShown() override;
    /** Only the steps that are open decide about this page's Next button. */
    void setNextEnabled(bool) override {}

private:
    void initContent() override;
};
