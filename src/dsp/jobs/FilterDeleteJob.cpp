/*
 * Asks a device to discard one filter set and posts the outcome. An exception leaves success false
 * and supplies the text, while the job itself still returns OK.
 */
#include "FilterDeleteJob.h"

#include "core/TaskManager.h"

ERR_CODE FilterDeleteJob::run()
{
    const ScopedTask task("Deleting filter set '" + deviceText(filterSet->getName()) + "' from device...");
    const juce::ReferenceCountedObjectPtr message(new FilterDeleteMessage());
    message->slot = slot;
    try
    {
        message->success = entry.hasDevice() && entry.device->discardFilterSet(filterSet);
    }
    catch (const std::exception& failure)
    {
        message->text = deviceText(failure.what());
    }

    target.post(message);
    return ERR_CODE::OK;
}
