#pragma once

#include "audio/DeviceEntry.h"
#include "dsp/jobs/RescanAudioDevicesJob.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"

/** The set-up of an edition with one playback device and nothing to choose. Creating it starts the first scan. */
class SingleDeviceSetupComponent final : public juce::Component,
                                         private utility::ButtonListenerHandler,
                                         public utility::MessageListenerHandler<DevicesRescannedMessage>
{
public:
    SingleDeviceSetupComponent();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void handleTypedMessage(const DevicesRescannedMessage&) override { devicesRescanned(); }

    void startScan(bool firstScan);
    void rescanDevices();
    void devicesRescanned();

    /** Each is true when it found what it needs. */
    bool setUpSingleDevice();
    bool setUpMicrophone();

    void configureProject(const DeviceEntry& entry);
    void showDevice(const juce::String& device, const juce::String& speakerSystem);

    juce::Label deviceLine, speakerSystemLine, microphoneLine;
    StandardButton rescanButton{"Rescan devices..."};
};
