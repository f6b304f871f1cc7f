#pragma once

#include "ChannelMapsComponent.h"
#include "view/components/OutputVolumeControl.h"
#include "view/components/SliderListenerHandler.h"

#include <boost/signals2/connection.hpp>

/** The levels step's panel: the input gain, the playback device's volume, and the channel map. */
class LevelsPageComponent final : public juce::Component, private utility::SliderListenerHandler
{
public:
    LevelsPageComponent();

    /** Opens the project's audio path, and brings the panel in line with the project and the devices. A project
        without channels keeps the map that is there, unless `force` is set.
    */
    void refreshChannelMap(bool force);
    void stopTestSignals();

private:
    void paint(juce::Graphics& g) override;
    void resized() override;

    void onProjectReloaded();
    void buildChannelMap(kavri::KavriDocument& document, const DeviceEntry& playback);
    void applyInitialInputGain();
    void capOutputVolume(const DeviceEntry& playback);
    void showInputGain();

    void setInputGain(double position);
    void resetInputGain();

    juce::Slider inputGainSlider{juce::Slider::LinearHorizontal, juce::Slider::NoTextBox};
    OutputVolumeControl outputVolume;
    std::unique_ptr<ChannelMapsComponent> channelMaps;

    /** Each happens once for a device. Any thread may change the device. */
    std::atomic<bool> outputVolumeCapped{false};
    std::atomic<bool> inputGainApplied{false};

    boost::signals2::scoped_connection projectLoaded, captureChanged, playbackChanged;
};
