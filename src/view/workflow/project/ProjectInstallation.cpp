/*
 * Makes a checked project the current one. The attenuations go to its device and the document to
 * the file manager, then the data hub is rebuilt, and last the workflow steps are closed and
 * opened again as far as the data reach. The steps wait for the hub, so that a page refreshed here
 * meets the new data.
 */
#include "ProjectInstallation.h"

#include "core/Features.h"
#include "core/SettingKeys.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

namespace
{
void writeAttenuations(const kavri::KavriDocument& project, const DeviceEntry& playback)
{
    const auto outputs = playback.getNumOutputChannels();
    // Skips channels beyond the project's count and outputs the device lacks. An empty entry has
    // no outputs, so its device pointer stays unused.
    for (const auto& [channel, info] : project.chinfomap)
        if (channel < project.channels && info.output < outputs)
            playback.device->setChannelAttenuation(info.output, info.attenuation);
}

void rebuildDataHub()
{
    auto& hub = *DataProxy::getInstance();
    hub.dataReset();
    hub.rebuildGroups();
    hub.onChannelsUpdated();
    hub.dataRefreshed();
}

bool hasFilters(const kavri::KavriDocument& project)
{
    const juce::ScopedLock locked(project.lock);
    const auto rates = project.getProcessingSampleRates();
    if (rates.empty())
        return false;

    // Looks only at the first processing rate; one filter of either phase type on a channel in use
    // is enough.
    for (const auto& [channel, channelFilters] : project.chfilters)
        if (const auto* filters = channelFilters->findFilters(rates.front()))
            if (channel < project.channels && (filters->mixedPhaseFIIR != nullptr || filters->minPhaseFIIR != nullptr))
                return true;
    return false;
}

/** Returns the index of the last step that it opened. */
int unlockStepsWithData(const kavri::KavriDocument& project, WorkflowManager& workflow)
{
    if (project.getMeasurementIds().empty())
        return workflow.unlockUpTo(PageKind::measurements);

    const int designPage = workflow.unlockUpTo(PageKind::filterDesign);
    // The visible page is not shown anew, so it has to be refreshed here. Without a design step,
    // designPage is the number of pages, which never equals the current index.
    if (workflow.getCurrentPage() == designPage)
        workflow.getPage(designPage).refresh();
    return hasFilters(project) ? workflow.unlockUpTo(PageKind::filterExport) : designPage;
}
} // namespace

void installProject(const kavri::KavriDocument::Ptr& project, const DeviceEntry& playback)
{
    if (!features::keepDeviceAttenuation.get())
        writeAttenuations(*project, playback);

    settings::lastOpenedProject.set(project->getFile().getFullPathName());
    kavri::KavriFileManager::getInstance()->setDocument(project);
    rebuildDataHub();

    auto& workflow = *WorkflowManager::getInstance();
    workflow.resetPages();
    // Moves the user back only: from page 4 to 2 if 2 is the last open step, while a user on page
    // 1 stays there.
    if (const int lastOpen = unlockStepsWithData(*project, workflow); lastOpen < workflow.getCurrentPage())
        workflow.goToPage(lastOpen);
    workflow.updateExitStep();
}
