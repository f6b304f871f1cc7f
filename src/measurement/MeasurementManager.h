#pragma once

#include "core/ExecuteFunctionMessageHandler.h"
#include "core/Singleton.h"
#include "dsp/MeasurementsListener.h"

/** Measures one listening position at a time, and tells its listeners how that goes, on the message thread.

    Start and stop belong to the message thread. Listeners may be added and removed on any thread, but they are called
    on the message thread, so one must be removed there before it goes. As a MeasurementsListenerAsync it takes calls
    from any thread, and repeats them to the listeners.
*/
class MeasurementManager final : public Kavri::Singleton<MeasurementManager>,
                                 public MeasurementsListenerAsync,
                                 private utility::ExecuteFunctionMessageHandler
{
public:
    /** Listeners are called in the order in which they were added. */
    void addListener(MeasurementsListener* listener);
    void removeListener(MeasurementsListener* listener);

    /** Starts measuring with the selected devices. False while a measurement runs, and when they are not ready. */
    bool startMeasurementSequence(unsigned position);

    /** Interrupts the measurement and waits up to 5 s for its job to restore the devices and leave; a job that takes
        longer ends on its own. The listeners hear stoppedMeasurement.
    */
    void stopMeasurement();

    /** Stops, and waits until the devices have been restored: for the shut-down. */
    void stopAndWait();

    bool isMeasuring() const { return pool.getNumJobs() > 0; }

    void startedStimulus(int channel) override;
    void stoppedStimulus() override;
    void startedMeasurement(MeasurementPtr measurement, int position) override;
    void stoppedMeasurement(MeasurementPtr measurement, int position) override;
    void finishedMeasurement(MeasurementPtr measurement, int position) override;
    void completedProcessing(int position, bool failed) override;
    void logEntry(const juce::String& text) override;

private:
    friend class Kavri::Singleton<MeasurementManager>;
    MeasurementManager() = default;
    ~MeasurementManager() override { stopAndWait(); }

    template <typename Operation, typename... Arguments>
    void post(Operation operation, Arguments... arguments);

    std::vector<MeasurementsListener*> copyListeners() const;
    bool isListening(MeasurementsListener* listener) const;

    /** Held for the whole of a start or a stop, and around the listeners. */
    juce::CriticalSection lock;
    std::vector<MeasurementsListener*> listeners;
    juce::ThreadPool pool{2, 0, juce::Thread::Priority::high};
};
