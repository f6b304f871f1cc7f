/*
 * Runs one measurement on a pool thread: filtering goes off, capture goes on, the sweeps play, and
 * the recording is polled until enough samples have arrived. Control passes from runJob through
 * record to play and waitForRecording, and failures come back as exceptions whose text runJob
 * shows to the user. The listener hears of the start from the constructor and then of one end,
 * finished or stopped, which endReported keeps from being told twice. A finished recording goes on
 * to processing.
 */
#include "MeasurementJob.h"

#include "StimulusEvents.h"

#include "audio/capture/CaptureManager.h"
#include "core/ApplicationFolders.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "dsp/TonvaleDspManager.h"

#include <juce_audio_formats/juce_audio_formats.h>

using namespace std::chrono_literals;
using tonvale_io::Device;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr auto pollPeriod = 50ms;

/** How long the microphone may deliver nothing, and how much longer than its sweeps a device may claim to play. */
constexpr auto longestDropout = 5s;
constexpr auto longestOverrun = 15s;

[[noreturn]] void fail(const juce::String& text)
{
    throw std::runtime_error(text.toStdString());
}

/** Switches filtering off and capture on, and undoes both, with the stimulus, on every way out. */
class MeasuringState
{
public:
    // Filtering is touched only if it was on and the setting does not forbid it. Remembering that
    // choice lets the destructor switch on only what was switched off here.
    MeasuringState(Device& playback, CaptureData::Ptr recording)
        : device(playback), restoresFiltering(!settings::inhibitFilteringDisable.get() && device.getFilteringState())
    {
        if (restoresFiltering)
            device.setFilteringState(false);
        CaptureManager::getInstance()->startCapture(std::move(recording));
    }

    ~MeasuringState()
    {
        // The restoring calls may throw, which a destructor must not let out, so their failure is
        // only logged.
        CaptureManager::getInstance()->stopCapture();
        try
        {
            device.stopStimulus();
            if (restoresFiltering)
                device.setFilteringState(true);
        }
        catch (const std::exception& failure)
        {
            KAVRI_LOG(error, "The device could not be restored after the measurement: " << failure.what());
        }
    }

    /** Sweeps through the old filters would be taken for the room. */
    bool isStillFiltering() const { return restoresFiltering && device.getFilteringState(); }

private:
    // Must stay declared before restoresFiltering, whose initialiser already asks it for the
    // filtering state.
    Device& device;
    const bool restoresFiltering;

    JUCE_DECLARE_NON_COPYABLE(MeasuringState)
};

void dumpRecording(std::span<const float> samples, unsigned sampleRate, int position)
{
    const auto file =
        getApplicationFolder(FolderType::Wav).getChildFile("Recording_" + juce::String(position) + ".wav");
    // JUCE opens an existing file for appending, so an old recording would otherwise stay in front
    // of the new one.
    file.deleteFile();

    auto stream = file.createOutputStream();
    // The writer takes over the stream only if it could be created. Until release() is called the
    // stream still belongs to the unique_ptr, which closes it on the early return.
    const std::unique_ptr<juce::AudioFormatWriter> writer(
        juce::WavAudioFormat().createWriterFor(stream.get(), sampleRate, 1, 32, {}, 0));
    if (writer == nullptr)
        return;

    std::ignore = stream.release(); // now the writer's
    const float* channel = samples.data();
    writer->writeFromFloatArrays(&channel, 1, static_cast<int>(samples.size()));
}

} // namespace

MeasurementJob::MeasurementJob(MeasurementPlan measurementPlan, int listeningPosition,
                               MeasurementsListenerAsync& receiver)
    : ThreadPoolJob("MeasurementJob"), plan(std::move(measurementPlan)), position(listeningPosition), listener(receiver)
{
    // Balanced by postJobFinished in the destructor, so a job that never runs is counted correctly
    // too.
    DspJobManager::getInstance()->postJobStarted();
    listener.startedMeasurement(plan.measurement, position);
}

MeasurementJob::~MeasurementJob()
{
    reportStopped();
    // The manager may be gone at shut-down, and must not be created again just to be told of an
    // end.
    if (auto* pool = DspJobManager::getInstanceWithoutCreating())
        pool->postJobFinished();
}

void MeasurementJob::reportStopped()
{
    // The exchange makes repeated calls harmless: the first one reports, later ones do nothing.
    if (!std::exchange(endReported, true))
        listener.stoppedMeasurement(plan.measurement, position);
}

juce::ThreadPoolJob::JobStatus MeasurementJob::runJob()
{
    try
    {
        if (!record())
            return jobHasFinished;
    }
    catch (const std::exception& failure)
    {
        KAVRI_LOG(error, "Measurement failed: " << failure.what());
        // Message boxes belong to the message thread. The text is copied into the lambda because
        // the exception is gone by the time it runs.
        juce::MessageManager::callAsync(
            [text = deviceText(failure.what())]
            { Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, "Measurement failed", text); });
        return jobHasFinished;
    }

    if (settings::wavDump.get())
        dumpRecording(plan.measurement->recording->getCaptured(), plan.captureRate, position);

    // Set before the listener is told, so that the destructor does not report a stop as well.
    endReported = true;
    listener.finishedMeasurement(plan.measurement, position);
    TonvaleDspManager::getInstance()->startMeasurementProcessing(plan.document, plan.measurement, position, listener);
    return jobHasFinished;
}

bool MeasurementJob::record()
{
    // The order of these three matters. They are destroyed in reverse, so measuring stops the
    // stimulus while the callback that the device holds, and the handler behind it, still exist.
    StimulusEventSource events;
    const CMessageManagerRTEventHandler forwarding(listener);
    const MeasuringState measuring(*plan.entry.device, plan.measurement->recording);

    // Restoring a device that has fallen silent takes seconds, which the user must not wait for.
    try
    {
        if (measuring.isStillFiltering())
            fail(juce::translate("ME_FilteringStillOn"));
        play(events);
        if (waitForRecording())
            return true;
    }
    catch (...)
    {
        reportStopped();
        throw;
    }
    reportStopped();
    return false;
}

void MeasurementJob::play(tonvale_io::IStimulusCallback& callback)
{
    // From here on, an error text means that this measurement has failed.
    std::ignore = plan.entry.getLastErrorMessage();

    auto& device = *plan.entry.device;
    const auto count = static_cast<unsigned>(plan.turns.size());
    // An empty signal means that the device makes the sweep itself; otherwise the plan's samples
    // are played once for each turn.
    const auto result = plan.signal.empty()
                            ? device.playStimulus(Device::Stimulus_kSineLogSweep, plan.turns.data(), count, &callback)
                            : device.playGenericStimulus(plan.signal.data(), static_cast<unsigned>(plan.signal.size()),
                                                         plan.turns.data(), count, &callback);
    if (result == tonvale_io::Result_kOk)
        return;

    // The device's own text comes first. The name of the result code is shown only when there is
    // no text and the device is still connected.
    throwIfDeviceFailed();
    fail(StringFormatter(juce::translate("ME_DeviceFailed")).arg(juce::translate(resultToString(result))));
}

void MeasurementJob::throwIfDeviceFailed() const
{
    const auto reason = plan.entry.getLastErrorMessage();
    // A lost connection counts as a failure even without a text; trimEnd then removes the space
    // that the empty reason leaves behind.
    if (reason.isNotEmpty() || !plan.entry.device->isConnected())
        fail(StringFormatter(juce::translate("ME_DeviceFailed")).arg(reason).toString().trimEnd());
}

bool MeasurementJob::waitForRecording()
{
    const auto& recording = *plan.measurement->recording;
    const auto sequence = plan.capturedIn(plan.sequenceSeconds);
    const auto latestEnd = Clock::now() + std::chrono::duration<double>(plan.sequenceSeconds) + longestOverrun;

    std::optional<std::size_t> wanted;
    std::size_t captured = 0;
    auto lastDelivery = Clock::now();

    for (; !shouldExit(); std::this_thread::sleep_for(pollPeriod))
    {
        // Asked before the sample count is read, so that the count used below includes what had
        // arrived when playing was seen to end. Once wanted is set, the device is not asked again.
        const bool ended = !wanted && !plan.entry.device->isStimulusPlaying();
        // A full recording can grow no further, so it counts as delivering; otherwise it would
        // look like a drop-out.
        if (const auto now = recording.getCaptured().size(); std::exchange(captured, now) != now || recording.isFull())
            lastDelivery = Clock::now();

        if (ended)
        {
            throwIfDeviceFailed();
            // A device that ends early is still given the planned length. At 48000 Hz with a
            // sequence of 480000 samples, 490000 captured and 0.5 s to follow, wanted is 490000 +
            // 24000 = 514000, or the buffer's length if that is less.
            wanted = std::min(recording.getLength(),
                              std::max(captured, sequence) + plan.capturedIn(plan.afterPlayingSeconds));
        }
        if (wanted && captured >= *wanted)
            return true;

        // The second limit holds only while the device claims to play: a sequence of 10 s may take
        // 25 s.
        if (Clock::now() - lastDelivery > longestDropout || (!wanted && Clock::now() > latestEnd))
        {
            throwIfDeviceFailed();
            // A drop-out after the whole sequence has been captured costs only part of the tail,
            // so the recording is still used.
            if (wanted && captured >= sequence)
                return true;
            fail(juce::translate("ME_RecordingStalled"));
        }
    }
    return false;
}
