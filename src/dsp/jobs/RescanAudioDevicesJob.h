#pragma once

#include "dsp/DspJob.h"
#include "dsp/MessageTarget.h"

struct DevicesRescannedMessage : juce::Message
{
    juce::String previousDeviceKey; ///< of the playback device before the scan; empty for none
    int previousCaptureIndex = -1;  ///< where the capture device before the scan is now; -1 for none
    bool firstScan = false;
};

/** Closes playback and capture, lists all devices anew, and posts a DevicesRescannedMessage to the listener. */
class RescanAudioDevicesJob final : public DspJobBase
{
public:
    RescanAudioDevicesJob(juce::MessageListener& listener, bool isFirstScan)
        : DspJobBase("Rescan"), target(listener), firstScan(isFirstScan)
    {
    }

private:
    ERR_CODE run() override;

    const MessageTarget target;
    const bool firstScan;
};
