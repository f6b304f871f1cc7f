/*
 * Writes channel records into the project under its lock, and empties the project once the user
 * has agreed to lose measurements. Asking and clearing are separate steps, so a caller must ask
 * first.
 */
#include "ChannelConfiguration.h"

#include "core/Log.h"
#include "core/Prompts.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

void storeChannelRecord(kavri::KavriDocument& document, unsigned channel, const ChannelRecord& record)
{
    const juce::ScopedLock locked(document.lock);
    // Must come before the index operator below, which inserts a default record. A new record
    // equal to that default would otherwise not count as a change.
    document.modified |= !document.chinfomap.contains(channel);
    document.set(document.chinfomap[channel], record);
}

bool confirmChannelConfigurationChange()
{
    return Prompts::get().ask(Prompts::Icon::QuestionIcon, "Channel configuration changed",
                              "Current setup has settings or measurements that will be discarded if you change the "
                              "channel configuration, continue?");
}

void clearCurrentDocument()
{
    KAVRI_LOG(info, "Clearing current document!");
    kavri::currentDocument()->clearChannelData();
    DataProxy::getInstance()->clearChannels();

    auto& workflow = *WorkflowManager::getInstance();
    workflow.resetPages();
    workflow.unlockUpTo(PageKind::measurements);
}
