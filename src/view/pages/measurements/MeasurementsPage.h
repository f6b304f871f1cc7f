#pragma once

#include "view/workflow/WorkPage.h"

class MeasurementPageComponent;

/** The step that measures the loudspeakers at each listening position. */
class MeasurementsPage final : public WorkPage
{
public:
    MeasurementsPage();

    void pageShown() override;
    void setPageEnabled(bool jobsRunning) override;
    /** Reaching this step does not open the next one: Next only follows whether filter design is open. */
    void setNextEnabled(bool enabled) override;

private:
    void initContent() override;
    void resizeContent() override;

    MeasurementPageComponent* panel = nullptr;
};
