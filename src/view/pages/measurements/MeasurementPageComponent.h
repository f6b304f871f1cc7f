#pragma once

#include "MeasurementsContainer.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"
#include "view/components/VULevelMeter.h"
#include "view/components/WaveFormComponent.h"

/** The measurement step's panel: instructions, the room, Start and Stop, the input level and the recording. */
class MeasurementPageComponent final : public juce::Component,
                                       private MeasurementsListener,
                                       private utility::ButtonListenerHandler
{
public:
    MeasurementPageComponent();
    ~MeasurementPageComponent() override;

    /** Opens the project's audio path, and catches up with what other steps did to its measurements. */
    void stepShown();
    void setBusy(bool jobsRunning) { rooms.busy = jobsRunning; }

private:
    void resized() override;

    void startedMeasurement(MeasurementPtr measurement, int) override { waveform.setMeasurement(measurement, true); }
    void stoppedMeasurement(MeasurementPtr, int) override { resetStartButton(); }
    void finishedMeasurement(MeasurementPtr, int) override { resetStartButton(); }

    void addStepLabels();
    void startMeasurement();
    void stopMeasurement();
    void resetStartButton();

    void onProjectLoaded();
    void onPositionLimitChanged(bool limitReached) { startButton.setVisible(!limitReached); }
    void onMeasurementRemoved();
    void showPositionRecording(unsigned position);
    void clearWaveform() { waveform.setMeasurement(nullptr); }

    juce::OwnedArray<juce::Label> stepLabels;
    StandardButton startButton{"Start"};
    VULevelMeter levelMeter;
    WaveFormComponent waveform;
    MeasurementsContainer rooms;
    boost::signals2::scoped_connection projectLoaded;
};
