/*
 * Declares the measurement panel and the messages through which it hears from the measurement
 * manager. The manager's callbacks are each turned into a message of their own type, and JUCE
 * delivers it on the message thread to the matching handleTypedMessage. The button, the waveform
 * and the rooms are thus changed from the message thread, whichever thread the manager calls from.
 */
#pragma once

#include "MeasurementsContainer.h"
#include "core/MessageListenerHandler.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"
#include "view/components/VULevelMeter.h"
#include "view/components/WaveFormComponent.h"

// The page answers the measurement manager on a later turn, when the rooms have taken in the same news.

struct MeasurementStartedMessage : juce::Message
{
    // The message keeps its own pointer to the measurement, because it is handled after the
    // callback has returned.
    explicit MeasurementStartedMessage(MeasurementsListener::MeasurementPtr started) : measurement(std::move(started))
    {
    }
    const MeasurementsListener::MeasurementPtr measurement;
};

struct MeasurementStoppedMessage : juce::Message
{
    explicit MeasurementStoppedMessage(MeasurementsListener::MeasurementPtr stopped) : measurement(std::move(stopped))
    {
    }
    const MeasurementsListener::MeasurementPtr measurement;
};

// Recording has ended, while the result is still being worked out. It carries nothing, since its
// handler only resets the button.
struct MeasurementCompletedMessage : juce::Message
{
};

// Tells how the processing of one position ended, which can be well after its recording.
struct ProcessingCompletedMessage : juce::Message
{
    ProcessingCompletedMessage(int listeningPosition, bool hasFailed) : position(listeningPosition), failed(hasFailed)
    {
    }
    const int position;
    const bool failed;
};

/** The measurement step's panel: instructions, the room, Start and Stop, the input level and the recording. */
class MeasurementPageComponent final : public juce::Component,
                                       private MeasurementsListener,
                                       private utility::MessageListenerHandler<MeasurementCompletedMessage>,
                                       private utility::MessageListenerHandler<MeasurementStartedMessage>,
                                       private utility::MessageListenerHandler<MeasurementStoppedMessage>,
                                       private utility::MessageListenerHandler<ProcessingCompletedMessage>,
                                       private utility::ButtonListenerHandler
{
public:
    MeasurementPageComponent();
    ~MeasurementPageComponent() override;

    /** Opens the project's audio path, and catches up with what other steps did to its measurements. */
    void stepShown();
    // While this is set, the rooms' widget refuses to remove a measurement, so running jobs do not
    // lose data they are working on.
    void setBusy(bool jobsRunning) { rooms.busy = jobsRunning; }

private:
    void resized() override;

    void startedMeasurement(MeasurementPtr measurement, int) override;
    void stoppedMeasurement(MeasurementPtr measurement, int) override;
    void finishedMeasurement(MeasurementPtr, int) override { postMessage(new MeasurementCompletedMessage()); }
    void completedProcessing(int position, bool failed) override;

    void handleTypedMessage(const MeasurementStartedMessage& message) override;
    // Stopped and finished recordings end alike: resetStartButton halts the waveform's refreshing
    // and makes the button offer Start again.
    void handleTypedMessage(const MeasurementStoppedMessage&) override { resetStartButton(); }
    void handleTypedMessage(const MeasurementCompletedMessage&) override { resetStartButton(); }
    void handleTypedMessage(const ProcessingCompletedMessage& message) override;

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
    // Declared last and so destroyed first, which cuts the connection before the rooms and the
    // waveform that its handler uses are gone.
    boost::signals2::scoped_connection projectLoaded;
};
