/*
 * Places the measurement panel in the page's frame and passes on to it when the page is shown and
 * whether jobs are running. The frame takes ownership of the panel, which exists only after
 * initContent, so earlier calls are dropped by the null checks.
 */
#include "MeasurementsPage.h"

#include "MeasurementPageComponent.h"
#include "core/SettingKeys.h"
#include "dsp/DspJobManager.h"
#include "view/components/MeasurementAdvancedParamsComponent.h"
#include "view/workflow/WorkflowManager.h"

MeasurementsPage::MeasurementsPage() : WorkPage(PageKind::measurements, "Measurements", ImageId::measurementTape) {}

void MeasurementsPage::initContent()
{
    panel = frame.setContent(std::make_unique<MeasurementPageComponent>());
    // Job changes from before the panel existed never reached it, so it gets the current state
    // here.
    panel->setBusy(DspJobManager::getInstance()->isBusy());
    if (settings::showAdvancedSettings.get())
        frame.setAdvancedPanel(std::make_unique<MeasurementAdvancedParamsComponent>());
}

void MeasurementsPage::resizeContent()
{
    panel->setBounds(frame.getUsableArea());
}

void MeasurementsPage::pageShown()
{
    if (panel != nullptr)
        panel->stepShown();
}

void MeasurementsPage::setPageEnabled(bool jobsRunning)
{
    if (panel != nullptr)
        panel->setBusy(jobsRunning);
}

void MeasurementsPage::setNextEnabled(bool enabled)
{
    // The caller's wish can only be narrowed: a closed filter design step or a running job keeps
    // Next disabled.
    WorkPage::setNextEnabled(enabled && WorkflowManager::getInstance()->isOpen(PageKind::filterDesign) &&
                             !DspJobManager::getInstance()->isBusy());
}
