/*
 * Plays stimuli through the outputs of one sound card. start opens the card and fixes which output
 * each channel means; playGenericStimulus then builds a StimulusPlayback and publishes it to the
 * audio callback, which renders it until it ends or stopStimulus withdraws it. The methods that
 * control the stream share one re-entrant lock and so can call each other, while the callback
 * meets them only through atomics. A filter plug-in, when its ring is connected, is told of filter
 * changes and of the stream's start and stop.
 */
#include "JuceAudioDeviceImpl.h"

#include "FilterPluginEvents.h"
#include "SoundCards.h"

#include "core/SettingKeys.h"
#include "core/TestSignals.h"
#include "device_api/SoftwareTopology.h"
#include "device_api/TextBuffer.h"

using namespace tonvale_io;

namespace
{

constexpr unsigned usualRate = 48000;

/** Latency does not matter to a measurement, and a dropout ruins it. */
constexpr int blockFrames = 2048;

/** The user's own answer for a card and a rate, from the setting "TopologyInformation". */
std::optional<juce::String> configuredTopology(const juce::String& cardName, unsigned sampleRate)
{
    const auto setting = settings::topologyInformation.get();
    if (setting == nullptr)
        return std::nullopt;

    const auto* device = setting->hasTagName("Device") ? setting.get() : setting->getChildByAttribute("name", cardName);
    if (device != nullptr && device->hasTagName("Device") && device->compareAttribute("name", cardName))
        for (const auto* rate : device->getChildWithTagNameIterator("SampleRate"))
            if (std::cmp_equal(rate->getIntAttribute("value"), sampleRate))
                return rate->getAllSubText().trim();
    return std::nullopt;
}

} // namespace

JuceAudioDeviceImpl::JuceAudioDeviceImpl(std::unique_ptr<juce::AudioIODevice> outputs)
    : card(std::move(outputs)),
      sampleRates(sampleRatesOf(*card)),
      fader(kavri::audio::VolumeControl::open(card->getName(), kavri::audio::VolumeControl::Direction::playback)),
      gains(static_cast<size_t>(card->getOutputChannelNames().size()))
{
    for (auto& gain : gains)
        gain = 1.0f;
}

JuceAudioDeviceImpl::~JuceAudioDeviceImpl()
{
    stop();
}

template <typename E>
bool JuceAudioDeviceImpl::tellFilterPlugin(const E& event)
{
    const juce::ScopedLock locked(lock);
    return filterRing != nullptr && filterRing->write(event);
}

void JuceAudioDeviceImpl::setFilterRing(EventRing* ring)
{
    const juce::ScopedLock locked(lock);
    filterRing = ring;
}

bool JuceAudioDeviceImpl::reloadFilter()
{
    return tellFilterPlugin(kavriap::CReloadFilterEvent());
}

void JuceAudioDeviceImpl::setFilteringState(bool enabled)
{
    // The state changes only once the ring has taken the event; otherwise getFilteringState keeps
    // its old answer.
    if (tellFilterPlugin(kavriap::CSetFilteringStateEvent{{}, enabled}))
        filtering = enabled;
}

unsigned JuceAudioDeviceImpl::getCapabilities()
{
    const juce::ScopedLock locked(lock);
    return Capability_kGenericStimulus | (fader != nullptr ? Capability_kVolume : 0u) |
           (filterRing != nullptr ? Capability_kFilterRing : 0u);
}

EResult JuceAudioDeviceImpl::getLastErrorMessage(char* text, unsigned size)
{
    const juce::ScopedLock locked(lock);
    // Handing the message over clears it, so a second call gets an empty text.
    return writeText(std::exchange(lastError, {}).toStdString(), text, size);
}

bool JuceAudioDeviceImpl::getSampleRate(unsigned index, unsigned* sampleRate)
{
    if (index >= sampleRates.size())
        return false;
    *sampleRate = sampleRates[index];
    return true;
}

unsigned JuceAudioDeviceImpl::getDefaultSampleRate()
{
    // The smaller value is subtracted from the larger, as unsigned numbers would wrap below zero.
    // With 44100 and 96000 on offer the distances are 3900 and 48000, so 44100 wins.
    const auto distance = [](unsigned rate) { return std::max(rate, usualRate) - std::min(rate, usualRate); };
    return sampleRates.empty() ? 0 : std::ranges::min(sampleRates, {}, distance);
}

double JuceAudioDeviceImpl::getLatency()
{
    const juce::ScopedLock locked(lock);
    return card->isOpen() ? 1000.0 * card->getOutputLatencyInSamples() / card->getCurrentSampleRate() : 0.0;
}

EResult JuceAudioDeviceImpl::start(unsigned sampleRate, const unsigned* channels, unsigned count, ICaptureCallback*)
{
    if (std::ranges::count(sampleRates, sampleRate) == 0)
        return Result_kSamplerateNotSupported;
    if (count > getNumOutputChannels())
        return Result_kNoOfChannelsNotSupported;

    const juce::ScopedLock locked(lock);
    stop();
    activeOutputs.assign(channels, channels + count);

    // Every output up to the highest is opened, so that the callback's buffers are indexed by output.
    unsigned opened = 1;
    // Outputs 2 and 5 of an eight-output card open the first six. A number beyond the card is
    // passed over here, and render later leaves its turn silent.
    for (const unsigned output : activeOutputs)
        if (output < getNumOutputChannels())
            opened = std::max(opened, output + 1);

    lastError = card->open({}, juce::BigInteger().setRange(0, static_cast<int>(opened), true), sampleRate, blockFrames);
    if (lastError.isNotEmpty())
        return Result_kFailed;

    card->start(this);
    tellFilterPlugin(kavriap::CLockDeviceSettingsEvent{{}, true});
    return Result_kOk;
}

bool JuceAudioDeviceImpl::stop()
{
    const juce::ScopedLock locked(lock);
    stopStimulus();
    // Asked before the card is closed, or the plug-in would not hear that its settings are free
    // again.
    if (card->isOpen())
        tellFilterPlugin(kavriap::CLockDeviceSettingsEvent{{}, false});
    card->close();
    return true;
}

EResult JuceAudioDeviceImpl::playGenericStimulus(const float* samples, unsigned length, const unsigned* channels,
                                                 unsigned count, IStimulusCallback* callback)
{
    if (samples == nullptr || channels == nullptr)
        return Result_kParameterNull;

    const juce::ScopedLock locked(lock);
    if (!card->isPlaying())
        return Result_kFailed;

    std::vector<StimulusPlayback::Turn> turns;
    for (const unsigned channel : std::span(channels, count))
    {
        // A channel is a position in the list given to start: after a start with outputs 4 and 7,
        // channel 1 plays on output 7. A bad channel returns before the running stimulus is
        // touched.
        if (channel >= activeOutputs.size())
            return Result_kIndexOutOfRange;
        turns.push_back({channel, activeOutputs[channel]});
    }

    // The old playback is gone before the new one takes its place, and audible is set last, so
    // that the callback sees only a fully built object.
    stopStimulus();
    playback = std::make_unique<StimulusPlayback>(std::span(samples, length), std::move(turns), callback);
    audible = playback.get();
    return Result_kOk;
}

EResult JuceAudioDeviceImpl::playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                                          IStimulusCallback* callback)
{
    // Held across playGenericStimulus, which takes it again, so that no other thread can restart
    // the card at another rate before the signal plays.
    const juce::ScopedLock locked(lock);
    if (!card->isPlaying() || (kind != Stimulus_kNoise && kind != Stimulus_kSubwooferLevelCalibration))
        return Result_kFailed;

    const int rate = juce::roundToInt(card->getCurrentSampleRate());
    const auto signal = kind == Stimulus_kNoise ? tonvale::makeNoise(rate) : tonvale::makeSubwooferSweep(rate);
    if (!signal)
        return Result_kSamplerateNotSupported;
    return playGenericStimulus(signal->data(), static_cast<unsigned>(signal->size()), channels, count, callback);
}

void JuceAudioDeviceImpl::stopStimulus()
{
    const juce::ScopedLock locked(lock);
    // Withdrawn first, then waited for: a callback that loaded the pointer earlier still has
    // rendering set, and a later one finds null. Only then may the playback be destroyed, which
    // also joins its reporting thread.
    audible = nullptr;
    while (rendering)
        std::this_thread::yield();
    playback.reset();
}

bool JuceAudioDeviceImpl::isStimulusPlaying()
{
    const juce::ScopedLock locked(lock);
    if (playback == nullptr || playback->isFinished())
        return false;
    if (!card->isPlaying())
        lastError = card->getLastError();
    return card->isPlaying();
}

void JuceAudioDeviceImpl::audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputs,
                                                           int outputCount, int frames,
                                                           const juce::AudioIODeviceCallbackContext&)
{
    const std::span buffers(outputs, static_cast<size_t>(outputCount));
    // render writes only to the output whose turn it is, so the other buffers would keep whatever
    // they held.
    for (auto* buffer : buffers)
        std::fill_n(buffer, frames, 0.0f);

    // Set before audible is loaded; in the other order stopStimulus could destroy the playback
    // between the load and the flag.
    rendering = true;
    if (auto* stimulus = audible.load())
        stimulus->render(buffers, static_cast<size_t>(frames), gains);
    rendering = false;
}

EResult JuceAudioDeviceImpl::getTopologyInformation(const char* topology, unsigned sampleRate, char* text,
                                                    unsigned size) const
{
    const auto result = describeSoftwareTopology(topology, sampleRate, text, size);
    // These two failures stand whatever the user configured. Once the card is known to support the
    // rate, any other result gives way to a configured topology, which is written over the text.
    if (result == Result_kParameterNull || result == Result_kTopologyNotSupported)
        return result;
    if (std::ranges::count(sampleRates, sampleRate) == 0)
        return Result_kSamplerateNotSupported;

    const auto configured = configuredTopology(card->getName(), sampleRate);
    return configured ? writeText(configured->toStdString(), text, size) : result;
}

float JuceAudioDeviceImpl::getMasterVolume(char* text, unsigned size)
{
    // -1 stands for a missing fader, and the text is then left alone; a volume of 0.5 is written
    // as "50 %".
    const float volume = fader != nullptr ? fader->getVolume() : -1.0f;
    if (volume >= 0)
        writeText(std::to_string(std::lround(100 * volume)) + " %", text, size);
    return volume;
}

bool JuceAudioDeviceImpl::setChannelAttenuation(unsigned channel, float attenuationDb)
{
    // NaN is refused here because clamp would let it through. An attenuation of 30 dB is cut to
    // 24, a gain of about 0.063.
    if (channel >= gains.size() || std::isnan(attenuationDb))
        return false;
    gains[channel] = juce::Decibels::decibelsToGain(-std::clamp(attenuationDb, 0.0f, maxAttenuationDb));
    return true;
}

float JuceAudioDeviceImpl::getChannelAttenuation(unsigned channel)
{
    // The decibels of a gain up to 1 are negative or zero, hence the absolute value: 0.5 reads
    // back as about 6.02. A channel outside the list reads as 0.
    return channel < gains.size() ? std::abs(juce::Decibels::gainToDecibels(gains[channel].load())) : 0.0f;
}
