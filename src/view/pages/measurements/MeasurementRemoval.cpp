/*
 * Removes a measurement together with the results built on it, then either averages what remains
 * or locks filter design. The caller runs removeMeasurement first, as the second function judges
 * by the ids still in the document.
 */
#include "MeasurementRemoval.h"

#include "core/SettingKeys.h"
#include "dsp/TonvaleDspManager.h"
#include "dsp/design/DesignState.h"
#include "measurement/MeasurementManager.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

void removeMeasurement(unsigned position)
{
    {
        const auto document = kavri::currentDocument();
        const juce::ScopedLock locked(document->lock);
        exchangeMeasurement(*document, position, nullptr);
        // Each average may include the removed position, so the data of all channels goes, under
        // the same lock as the measurement.
        for (const unsigned channel : allChannels(*document))
            document->removeChannelData(channel);
    }

    // Last, so that no chart is left with a curve of what has gone.
    auto& hub = *DataProxy::getInstance();
    // The lock has been released by now, so the hub's listeners do not run while it is held.
    hub.rebuildGroups();
    hub.onChannelsUpdated();
}

bool averageAgainOrLockDesign(unsigned removedPosition)
{
    const auto remaining = kavri::currentDocument()->getMeasurementIds();
    // Looking only at the front relies on ascending ids. With a minimum of 3, the ids 0, 2, 5 are
    // averaged again, while 1, 2, 5 lack the sweet spot and lock the design.
    const bool hasSweetSpot = !remaining.empty() && remaining.front() == 0;
    if (hasSweetSpot && std::ssize(remaining) >= settings::minNumberOfMeasurements.get())
    {
        TonvaleDspManager::getInstance()->startCreateChannelDataJobs(static_cast<int>(removedPosition),
                                                                     *MeasurementManager::getInstance());
        return true;
    }

    auto& workflow = *WorkflowManager::getInstance();
    workflow.resetPages();
    workflow.unlockUpTo(PageKind::measurements);
    return false;
}
