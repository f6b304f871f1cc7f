/*
 * Agrees on sample rates between the project, the playback device and the capture device, then
 * starts both devices. A check and an opening share the same negotiation, which only reads the
 * document and produces candidate rates, and the same reporting step, which turns a failed result
 * into a message. Opening then sets up capture, tries the playback candidates in order, and writes
 * the rate that really started into the document. Nothing is stored when negotiation or playback
 * fails.
 */
#include "AudioPath.h"

#include "AudioManager.h"
#include "capture/CaptureManager.h"

#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "toolbox/SampleRates.h"

namespace
{

constexpr unsigned usualRate = 48000;

/** The rates worth trying, best first. No capture rates when the microphone runs on the playback device's clock. */
struct RateChoice
{
    EOpenResult result = EOpenResult::ok;
    std::vector<unsigned> play;
    std::vector<unsigned> capture;
    // Stays 0 while the project has no measurements, which leaves the playback rates unrestricted.
    unsigned measuredRate = 0;
};

RateChoice negotiate(const kavri::KavriDocument& document, const DeviceEntry& playback, int captureIndex)
{
    RateChoice choice;
    unsigned measuredCaptureRate = 0;
    // The document's lock is held only while the rates are copied, not while the devices are
    // queried.
    if (const juce::ScopedLock locked(document.lock); !document.measurements.empty())
    {
        choice.measuredRate = document.srPlay;
        measuredCaptureRate = document.srCapture;
    }

    choice.play =
        rankSampleRates(playback.getSampleRates(), {static_cast<unsigned>(settings::playbackSampleRate.get())});
    // Measurements bind the playback rate: with 44100 stored, a device offering 48000 and 44100
    // keeps only 44100. The stored capture rate is merely the first preference below, so another
    // one may be chosen.
    if (choice.measuredRate != 0)
        std::erase_if(choice.play, [&](unsigned rate) { return rate != choice.measuredRate; });
    // An empty list without a device is not an error here; openAudioDevices() turns that case away
    // before it negotiates.
    if (choice.play.empty() && playback.hasDevice())
        choice.result = choice.measuredRate != 0 ? EOpenResult::projectRateUnsupported : EOpenResult::noPlaybackRate;

    if (captureIndex >= 0)
    {
        choice.capture =
            rankSampleRates(CaptureManager::getInstance()->getDevice(captureIndex).sampleRates,
                            {measuredCaptureRate, static_cast<unsigned>(settings::captureSampleRate.get())});
        // Replaces a playback failure found above, so the user hears of one problem only.
        if (choice.capture.empty())
            choice.result = EOpenResult::noCaptureRate;
    }
    return choice;
}

void warn(const juce::String& text)
{
    showMessageBoxOnMessageThread(Prompts::Icon::WarningIcon, juce::translate("AP_FailedTitle"), text);
}

bool acceptOrExplain(const RateChoice& choice)
{
    if (choice.result == EOpenResult::projectRateUnsupported)
        warn(StringFormatter(juce::translate("AP_ProjectRateUnsupported")).arg(choice.measuredRate));
    else if (choice.result == EOpenResult::noPlaybackRate)
        warn(juce::translate("AP_NoPlaybackRate"));
    else if (choice.result == EOpenResult::noCaptureRate)
        warn(juce::translate("AP_NoCaptureRate"));
    return choice.result == EOpenResult::ok;
}

/** A device may play at more rates than it records at, which only starting it reveals. */
std::optional<unsigned> startPlayback(const std::vector<unsigned>& rates)
{
    auto& audio = *AudioManager::getInstance();
    // Starting value for an empty list, which then ends in the same message as a list of refused
    // rates.
    auto result = tonvale_io::Result_kSamplerateNotSupported;
    for (const unsigned rate : rates)
    {
        result = audio.startAudioStream(rate);
        if (result == tonvale_io::Result_kOk)
            return rate;
        // Only a refused rate is worth another attempt. Any other error ends the search, and its
        // text is the one shown.
        if (result != tonvale_io::Result_kSamplerateNotSupported)
            break;
    }

    const auto reason = audio.getLastErrorMessage();
    warn(StringFormatter(juce::translate("AP_PlaybackFailed"))
             .arg(reason.isNotEmpty() ? reason : juce::translate(resultToString(result))));
    return std::nullopt;
}

} // namespace

std::vector<unsigned> rankSampleRates(const std::vector<unsigned>& offered, std::vector<unsigned> preferred)
{
    // Duplicates are harmless here, because the loop below keeps the first occurrence of each
    // rate. With 44100, 48000 and 96000 offered, all of them supported, and 96000 preferred, the
    // result is 96000, 48000, 44100.
    preferred.push_back(usualRate);
    preferred.insert(preferred.end(), kavritoolbox::supportedSampleRates.begin(),
                     kavritoolbox::supportedSampleRates.end());

    std::vector<unsigned> ranked;
    for (const unsigned rate : preferred)
        if (kavritoolbox::isSupportedSampleRate(static_cast<int>(rate)) && std::ranges::count(offered, rate) > 0 &&
            std::ranges::count(ranked, rate) == 0)
            ranked.push_back(rate);
    return ranked;
}

bool checkSampleRates(const kavri::KavriDocument& document, int captureIndex)
{
    return captureIndex == CaptureManager::noDevice ||
           acceptOrExplain(negotiate(document, AudioManager::getInstance()->getCurrentDevice(), captureIndex));
}

EOpenResult openAudioDevices(kavri::KavriDocument& document, int captureIndex, unsigned channelMask)
{
    const auto playback = AudioManager::getInstance()->getCurrentDevice();
    if (!playback.hasDevice())
        return EOpenResult::deviceFailed;

    const auto choice = negotiate(document, playback, captureIndex);
    if (!acceptOrExplain(choice))
        return choice.result;

    // Capture comes first: the playback device is given its capture callback when it starts.
    auto& capture = *CaptureManager::getInstance();
    // Without capture rates of its own, the input follows the playback candidates. The list used
    // has a first element, because negotiation with a device present fails on an empty one.
    const bool hasOwnClock = !choice.capture.empty();
    const bool captureOpened =
        capture.setParameters(captureIndex, channelMask, (hasOwnClock ? choice.capture : choice.play).front());
    // Runs even if capture did not open, so playback can work alone. If both fail, only the
    // playback message appears.
    const auto playRate = startPlayback(choice.play);
    if (!playRate)
        return EOpenResult::deviceFailed;

    document.set(document.srPlay, *playRate);
    // A card at 44100 beside playback at 48000 is stored as such; an input on the playback clock
    // gets the rate that started, which may be a later candidate than the first.
    document.set(document.srCapture, hasOwnClock ? choice.capture.front() : *playRate);
    document.set(document.playback, playback.getKey());
    if (captureIndex != CaptureManager::noDevice)
        document.set(document.record, capture.getCaptureDeviceName(CaptureManager::NameForm::key));

    if (!captureOpened)
        warn(StringFormatter(juce::translate("AP_CaptureFailed"))
                 .arg(capture.getCaptureDeviceName(CaptureManager::NameForm::display)));
    return captureOpened ? EOpenResult::ok : EOpenResult::deviceFailed;
}
