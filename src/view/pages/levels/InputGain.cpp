/*
 * Converts between the input slider's travel and a linear gain, and splits that gain between the
 * capture device's fader and the software gain in such a way that it can be read back.
 */
#include "InputGain.h"

#include "audio/capture/CaptureManager.h"

namespace
{
constexpr double softwareRangeDb = 40;
} // namespace

double gainAtPosition(double position)
{
    // Position 0.35 gives 0.35 / 0.7 = 0.5, and position 1 gives ten to the power of 1, which is
    // +20 dB. Both branches give 1 at 0.7, so the slider has no jump there.
    return position <= unityGainPosition ? position / unityGainPosition
                                         : std::pow(10.0, (position - unityGainPosition) / (1 - unityGainPosition));
}

double positionOfGain(double gain)
{
    return gain <= 1 ? gain * unityGainPosition : unityGainPosition + (1 - unityGainPosition) * std::log10(gain);
}

void applyInputGain(double gain)
{
    auto& capture = *CaptureManager::getInstance();
    const auto fader = capture.getVolumeControl();
    if (fader != nullptr)
        fader->set(false, static_cast<float>(std::min(gain, 1.0)));

    // Without a fader, 0.5 becomes (0.5 - 1) * 40 = -20 dB, a factor of 0.1, which readInputGain
    // turns back into 1 - 20 / 40 = 0.5.
    const double softwareGain = gain >= 1          ? gain
                                : fader != nullptr ? 1.0
                                                   : juce::Decibels::decibelsToGain((gain - 1) * softwareRangeDb);
    capture.setGain(static_cast<float>(softwareGain));
}

double readInputGain()
{
    const auto& capture = *CaptureManager::getInstance();
    const double softwareGain = capture.getGain();
    if (softwareGain > 1)
        return softwareGain;
    if (const auto fader = capture.getVolumeControl())
        return fader->getVolume();
    return 1 + juce::Decibels::gainToDecibels(softwareGain, -softwareRangeDb) / softwareRangeDb;
}
