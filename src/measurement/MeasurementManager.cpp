/*
 * Starts and stops measurement jobs and repeats their reports to the listeners. A start checks the
 * microphone, the devices and the outputs in turn, builds a plan and gives it to a new job in the
 * pool. The job reports back through the listener methods at the end, which all go through post.
 * One lock serves both the start and stop sequence and the list of listeners.
 */
#include "MeasurementManager.h"

#include "MeasurementJob.h"

#include "audio/AudioManager.h"
#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/Prompts.h"
#include "model/KavriFileManager.h"

namespace
{

/** A job that has told its listeners of its end may need this long to leave the pool. */
constexpr int lastJobGraceMs = 1000;

/** Long enough for a job to stop the sweep and switch the device's filtering back on. */
constexpr int stopTimeoutMs = 5000;

// Returns false so that a caller can show the reason and leave in one statement.
bool refuse(const juce::String& reason)
{
    Prompts::get().showMessage(Prompts::Icon::WarningIcon, "Measurement failed", reason);
    return false;
}

bool playsEveryChannel(const kavri::KavriDocument& document)
{
    const auto& audio = *AudioManager::getInstance();
    const auto outputs = audio.getActiveChannels();
    const unsigned available = audio.getNumOutputChannels();

    const juce::ScopedLock locked(document.lock);
    // The test for emptiness must come first, as std::ranges::max needs at least one element. With
    // two outputs available, channels 0 and 1 pass, while 0 and 2 fail because 2 is not below 2.
    return !outputs.empty() && outputs.size() == document.channels && std::ranges::max(outputs) < available;
}

} // namespace

void MeasurementManager::addListener(MeasurementsListener* listener)
{
    const juce::ScopedLock locked(lock);
    listeners.push_back(listener);
}

void MeasurementManager::removeListener(MeasurementsListener* listener)
{
    const juce::ScopedLock locked(lock);
    // Removes every entry of this listener, also when it was added more than once.
    std::erase(listeners, listener);
}

// A copy lets post call the listeners without holding the lock and without its loop being upset by
// changes to the list.
std::vector<MeasurementsListener*> MeasurementManager::copyListeners() const
{
    const juce::ScopedLock locked(lock);
    return listeners;
}

bool MeasurementManager::isListening(MeasurementsListener* listener) const
{
    const juce::ScopedLock locked(lock);
    return std::ranges::count(listeners, listener) > 0;
}

bool MeasurementManager::startMeasurementSequence(unsigned position)
{
    const juce::ScopedLock locked(lock);
    // A job that is just leaving gets a moment to go. While a measurement is still running, this
    // waits the full second and then gives up.
    if (auto* last = pool.getJob(0); last != nullptr && !pool.waitForJobToFinish(last, lastJobGraceMs))
        return false;

    const auto document = kavri::currentDocument();
    auto& capture = *CaptureManager::getInstance();
    const int microphone = capture.getDeviceIndex();
    if (microphone == CaptureManager::noDevice)
        return refuse(juce::translate("ME_NoMicrophone"));

    // Opened anew, so that a stream that has died since the last position is noticed now, or comes back.
    if (openAudioDevices(*document, microphone, document->recChannel) != EOpenResult::ok || !capture.isRunning())
        return false;
    if (!playsEveryChannel(*document))
        return refuse(juce::translate("ME_ChannelWithoutOutput"));

    try
    {
        // A microphone that is not part of the playback device is taken to run on its own clock,
        // for which the plan adds a turn.
        MeasurementPlan plan(document, AudioManager::getInstance()->getCurrentDevice(),
                             microphone != CaptureManager::playbackDevice);
        // True makes the pool own the job and delete it, and the job's destructor then reports an
        // end that has not been told yet.
        pool.addJob(new MeasurementJob(std::move(plan), static_cast<int>(position), *this), true);
        return true;
    }
    catch (const std::exception& failure)
    {
        return refuse(deviceText(failure.what()));
    }
}

void MeasurementManager::stopMeasurement()
{
    const juce::ScopedLock locked(lock);
    // True also signals a running job to exit, which waitForRecording notices at its next poll.
    if (pool.getNumJobs() > 0)
        pool.removeAllJobs(true, stopTimeoutMs);
}

void MeasurementManager::stopAndWait()
{
    // A negative time-out waits without limit.
    pool.removeAllJobs(true, -1);
}

template <typename Operation, typename... Arguments>
void MeasurementManager::post(Operation operation, Arguments... arguments)
{
    // Everything is captured by value, since the function may run after the caller has returned.
    // If the first of three listeners removes the second, the second is skipped and the third is
    // still called.
    executeFunction(
        [=, this]
        {
            // A listener may remove itself, or another one, when it is called.
            for (auto* listener : copyListeners())
                if (isListening(listener))
                    (listener->*operation)(arguments...);
        });
}

void MeasurementManager::startedStimulus(int channel)
{
    post(&MeasurementsListener::startedStimulus, channel);
}

void MeasurementManager::stoppedStimulus()
{
    post(&MeasurementsListener::stoppedStimulus);
}

void MeasurementManager::startedMeasurement(MeasurementPtr measurement, int position)
{
    post(&MeasurementsListener::startedMeasurement, measurement, position);
}

void MeasurementManager::stoppedMeasurement(MeasurementPtr measurement, int position)
{
    post(&MeasurementsListener::stoppedMeasurement, measurement, position);
}

void MeasurementManager::finishedMeasurement(MeasurementPtr measurement, int position)
{
    post(&MeasurementsListener::finishedMeasurement, measurement, position);
}

void MeasurementManager::completedProcessing(int position, bool failed)
{
    post(&MeasurementsListener::completedProcessing, position, failed);
}

void MeasurementManager::logEntry(const juce::String& text)
{
    post(&MeasurementsListener::logEntry, text);
}
