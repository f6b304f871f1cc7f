/*
 * Settles the numbers and buffers of a measurement before anything plays. The constructor reads
 * rates and channels from the document, lays out the turns, and asks the device to describe its
 * sweep. From the description and the settings it derives the sweep, then the length of the
 * sequence, then that of the recording, so these steps cannot change places. A sweep that cannot
 * be used ends the construction with an exception.
 */
#include "MeasurementPlan.h"

#include "core/SettingKeys.h"
#include "core/Text.h"
#include "device_api/TextBuffer.h"
#include "toolbox/LogSweep.h"

using tonvale_io::Device;
using SweepParameters = kavri::MultiChannelMeasurement::SStimulusParameters;

namespace
{

constexpr double sweepStartHz = 10;
constexpr double highestSweepEndHz = 24000;
constexpr float ownSweepLevel = 0.5f;
constexpr std::size_t waveformBins = 1024;

constexpr double largestCount = 1e8;
constexpr double longestRecordingSamples = 1 << 28;

[[noreturn]] void refuse(const juce::String& reason)
{
    throw std::runtime_error(StringFormatter(juce::translate("ME_SweepUnusable")).arg(reason).toString().toStdString());
}

/** Nothing for a device that has no sweep of its own and plays ours. */
std::optional<juce::String> askForSweep(const DeviceEntry& entry, unsigned sampleRate)
{
    tonvale_io::TextBuffer text;
    const auto result =
        entry.device->queryStimulus(Device::Stimulus_kSineLogSweep, sampleRate, text.data(), text.size());
    // A sweep of the device's own is preferred; whether it can play ours matters only after this
    // query has failed.
    if (result == tonvale_io::Result_kOk)
        return deviceText(text.c_str());
    if (entry.has(Device::Capability_kGenericStimulus))
        return std::nullopt;

    const auto reason = entry.getLastErrorMessage();
    refuse(reason.isNotEmpty() ? reason : juce::translate(resultToString(result)));
}

kavritoolbox::Vector<float> makeSweep(const SweepParameters& sweep, unsigned sampleRate)
{
    kavritoolbox::Vector<float> samples;
    const auto result = kavritoolbox::generateLogSweep(samples, static_cast<int>(sweep.length),
                                                       static_cast<int>(sweep.silence), static_cast<int>(sampleRate),
                                                       sweep.start, sweep.end, sweep.fadeOutWinStartHzFromEnd);
    if (result != ERR_CODE::OK)
        refuse(juce::translate(kavritoolbox::errorCodeName(result)));

    // Halves the level, so 0.8 becomes 0.4. The stored stimulus and the signal sent to a device
    // both come from these samples, and so agree in level.
    for (float& sample : samples)
        sample *= ownSweepLevel;
    return samples;
}

// Negative settings count as zero, and 1500 ms gives 1.5 s.
double secondsOf(double milliseconds)
{
    return milliseconds > 0 ? milliseconds / 1000 : 0.0;
}

} // namespace

SweepParameters readSweepDescription(const juce::String& description, unsigned sampleRate)
{
    juce::StringPairArray values;
    // From "StartFreq=20;Length=96000;x" this keeps two values and skips x, which has no equals
    // sign. A key that is repeated takes its last value, and the case of keys does not matter.
    for (const auto& pair : juce::StringArray::fromTokens(description, ";", {}))
        if (pair.containsChar('='))
            values.set(pair.upToFirstOccurrenceOf("=", false, false).trim(),
                       pair.fromFirstOccurrenceOf("=", false, false));

    const auto number = [&](const char* key, double fallback)
    { return values.containsKey(key) ? values[key].getDoubleValue() : fallback; };
    const auto count = [&](const char* key, double fallback)
    {
        // Limited before the cast, because converting a double that does not fit into unsigned is
        // undefined. Zero, negative values and NaN all fail the comparison and give 0.
        const double value = number(key, fallback);
        return value > 0 ? static_cast<unsigned>(std::min(value, largestCount)) : 0u;
    };

    SweepParameters sweep;
    sweep.start = number("StartFreq", sweepStartHz);
    // Without a value from the device the sweep stops at half the sample rate or at the fixed
    // limit: 22050 Hz for 44100, 24000 Hz for 96000.
    sweep.end = number("EndFreq", std::min(highestSweepEndHz, sampleRate / 2.0));
    sweep.fadeOutWinStartHzFromEnd = number("FadeOutTailHz", settings::sweepFadeOutHz.get());
    // Lengths in a description are already in samples, while the settings are in milliseconds:
    // 2000 ms at 48000 Hz gives 96000.
    sweep.length = count("Length", secondsOf(settings::sweepLengthMs.get()) * sampleRate);
    sweep.silence = count("Silence", secondsOf(settings::silenceLengthMs.get()) * sampleRate);
    sweep.iterations = std::max(1u, count("Periods", settings::sweepIterations.get()));
    return sweep;
}

MeasurementPlan::MeasurementPlan(kavri::KavriDocument::Ptr project, DeviceEntry playback, bool microphoneHasOwnClock)
    : document(std::move(project)), entry(std::move(playback)), measurement(new kavri::MultiChannelMeasurement())
{
    unsigned playRate = 0;
    {
        // Held only while the values are copied, not during the calls to the device further down.
        const juce::ScopedLock locked(document->lock);
        playRate = document->srPlay;
        captureRate = document->srCapture;
        measurement->nbrOfChannels = document->channels;
    }

    turns.resize(measurement->nbrOfChannels);
    std::iota(turns.begin(), turns.end(), 0u);
    measurement->isAsync = microphoneHasOwnClock;
    // The first channel plays again at the end: three channels give the turns 0, 1, 2, 0.
    if (microphoneHasOwnClock)
        turns.push_back(0);

    const auto description = askForSweep(entry, playRate);
    auto& sweep = measurement->Stimulus = readSweepDescription(description.value_or(""), playRate);
    const double sweeps = static_cast<double>(turns.size()) * sweep.iterations;
    // Three turns of two iterations make 6 sweeps; with 96000 samples and 48000 of silence at
    // 48000 Hz they last 6 * 144000 / 48000 = 18 s. The sum fits into unsigned, as count() limits
    // both parts.
    sequenceSeconds = sweeps * (sweep.length + sweep.silence) / playRate;

    // The sweeps may start as late as recording goes on after them.
    const double initialDelay = secondsOf(settings::maxInitialDelayMs.get()) + secondsOf(entry.device->getLatency());
    afterPlayingSeconds = entry.skipPostRecDelay ? 0 : initialDelay;
    // With a sequence of 18 s, an initial delay of 0.5 s and 0.1 s between channels, this gives
    // 19.1 s.
    const double recordingSeconds =
        sequenceSeconds + 2 * initialDelay + secondsOf(settings::maxInterChannelDelayMs.get());
    // Written as a negation so that NaN, which a play rate of 0 can produce, is refused too. It
    // must come before the recording is allocated.
    if (!(recordingSeconds * captureRate < longestRecordingSamples))
        refuse(juce::translate("ME_SweepTooLong"));

    sweep.totalNbrOfSweeps = static_cast<unsigned>(sweeps);
    measurement->stimulusSignal = std::make_unique<kavritoolbox::Vector<float>>(makeSweep(sweep, playRate));
    measurement->recording = new CaptureData(capturedIn(recordingSeconds));
    measurement->waveform = kavritoolbox::Vector<float>(waveformBins);

    // Left empty when the device described a sweep, which is how the job knows which play call to
    // use.
    if (!description)
        for (unsigned iteration = 0; iteration < sweep.iterations; ++iteration)
            std::ranges::copy(*measurement->stimulusSignal, std::back_inserter(signal));
}
