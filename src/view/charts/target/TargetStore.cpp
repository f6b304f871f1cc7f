/*
 * Writes a channel's target to the project and the data hub while holding the document's lock. If
 * the stored target counts as the same, only its curve points are renewed in both places;
 * otherwise the channel's filters are marked invalid and the hub makes the update.
 */
#include "TargetStore.h"

#include "model/KavriFileManager.h"
#include "model/Targets.h"
#include "model/hub/DataProxy.h"

void chart::storeTarget(unsigned channel, kavritoolbox::targetParamS target)
{
    auto& hub = *DataProxy::getInstance();
    const auto record = hub.findChannel(channel);
    const auto document = kavri::currentDocument();
    const juce::ScopedLock guard(document->lock);

    const auto stored = document->chtargets.find(channel);
    if (record == nullptr || stored == document->chtargets.end())
        return;

    if (isSameTarget(stored->second, target))
    {
        // These points are not saved with the project, so renewing them is no change to it.
        stored->second.curveBreakPoints = record->target.curveBreakPoints = target.curveBreakPoints;
        return;
    }

    document->getChannelFilters(channel)->valid = false;
    hub.updateChannelTarget(channel, target);
}
