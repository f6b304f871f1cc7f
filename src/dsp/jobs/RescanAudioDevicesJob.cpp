/*
 * Remembers the devices in use, closes the streams, lists playback and capture devices anew and
 * reports where the earlier choice is now. The message is posted after a failed scan too, with
 * whatever fields were filled by then.
 */
#include "RescanAudioDevicesJob.h"

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/TaskManager.h"
#include "model/KavriFileManager.h"

namespace
{

void rescan(DevicesRescannedMessage& result)
{
    auto& audio = *AudioManager::getInstance();
    auto& capture = *CaptureManager::getInstance();

    if (const auto previous = audio.getCurrentDevice(); previous.hasDevice())
        result.previousDeviceKey = previous.getKey();
    // Kept along with the name, since the index alone means nothing once the list is rebuilt.
    const int captureIndex = capture.getDeviceIndex();
    const auto captureName = capture.getDevice(captureIndex).name;

    {
        // The inner scope releases the lock before the slow device calls.
        const auto document = kavri::currentDocument();
        const juce::ScopedLock locked(document->lock);
        document->topology.clear();
    }

    audio.stopAudioStream();
    capture.rescanDevices();
    audio.rescanDevices();

    // An input that was plugged in or out has moved the others in the list.
    result.previousCaptureIndex = captureIndex >= 0 ? capture.findCaptureDevice(captureName) : captureIndex;
}

} // namespace

ERR_CODE RescanAudioDevicesJob::run()
{
    const juce::ReferenceCountedObjectPtr message(new DevicesRescannedMessage());
    message->firstScan = firstScan;

    const auto result = guarded(
        [&]
        {
            // Lives inside the guarded call, so the task has ended before the listener gets its
            // message.
            const ScopedTask task(juce::translate(firstScan ? "SC_ScanDevicesFirst" : "SC_RescanDevices"));
            rescan(*message);
            return ERR_CODE::OK;
        });

    target.post(message);
    // Runs later on the message thread, and is queued whether or not the scan succeeded.
    juce::MessageManager::callAsync([] { AudioManager::getInstance()->noteScanDone(); });
    return result;
}
