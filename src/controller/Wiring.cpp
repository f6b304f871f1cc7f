/*
 * Subscribes the data hub and the workflow to signals of the design pipeline, so that the pipeline
 * need not know either. The connections are scoped, so destroying the object cuts them all.
 */
#include "Wiring.h"

#include "dsp/TonvaleDspManager.h"
#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

namespace
{
// Goes through the application's own quit request, so leaving from the workflow meets the same
// checks for a running scan and an unsaved project.
void requestQuit()
{
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}
} // namespace

Wiring::Wiring()
{
    connectDataHub();
    connectWorkflow();
}

void Wiring::connectDataHub()
{
    auto& pipeline = *TonvaleDspManager::getInstance();
    auto& hub = *DataProxy::getInstance();
    const auto refreshHub = [&hub] { hub.channelsUpdatedHandler(); };

    connections.emplace_back(pipeline.addUpdateCallback(refreshHub));
    connections.emplace_back(pipeline.channelsUpdatedCallback.connect(refreshHub));
    connections.emplace_back(pipeline.channelDataUpdatedSignal.connect([&hub](unsigned channel)
                                                                       { hub.channelDataUpdatedHandler(channel); }));
}

void Wiring::connectWorkflow()
{
    auto& pipeline = *TonvaleDspManager::getInstance();
    auto& workflow = *WorkflowManager::getInstance();

    connections.emplace_back(pipeline.addUpdateCallback([&workflow] { workflow.showGraphPage(); }));
    // The pipeline emits this after the delays and gains are calibrated, not as soon as the
    // magnitudes are designed.
    connections.emplace_back(
        pipeline.filtersDesigned.connect([&workflow] { workflow.unlockUpTo(PageKind::filterExport); }));
    connections.emplace_back(DataProxy::getInstance()->noMeasurements.connect(
        [&workflow]
        {
            // The reset goes first, so that the unlock applies to the pages as it leaves them.
            workflow.resetPages();
            workflow.unlockUpTo(PageKind::measurements);
        }));
    connections.emplace_back(workflow.exitRequested.connect(requestQuit));
}
