#pragma once

#include "view/workflow/WorkPage.h"

class ExportPageComponent;

/** The step that loads the filters into the device's slots. */
class ExportPage final : public WorkPage
{
public:
    ExportPage();

    void pageShown() override;
    void pageHidden() override;
    void refresh() override;

private:
    void initContent() override;

    ExportPageComponent* panel = nullptr;
    bool showing = false;
    boost::signals2::scoped_connection projectConnection;
};
