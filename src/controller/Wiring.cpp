#include "Wiring.h"

#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

Wiring::Wiring()
{
    connectWorkflow();
}

void Wiring::connectWorkflow()
{
    auto& workflow = *WorkflowManager::getInstance();
    connections.emplace_back(
        workflow.exitRequested.connect([] { juce::JUCEApplicationBase::getInstance()->systemRequestedQuit(); }));
    connections.emplace_back(DataProxy::getInstance()->noMeasurements.connect(
        [&workflow]
        {
            workflow.resetPages();
            workflow.unlockUpTo(PageKind::measurements);
        }));
}
