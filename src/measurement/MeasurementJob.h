#pragma once

#include "MeasurementPlan.h"

#include "dsp/MeasurementsListener.h"

/** Plays one position's sweeps while the microphone records, and hands the recording to the design pipeline.

    From its construction to its destruction the measurement counts as started, and as work of the job pool. It ends as
    finished or else as stopped, also when it is removed from its pool before it ran.
*/
class MeasurementJob final : public juce::ThreadPoolJob
{
public:
    MeasurementJob(MeasurementPlan measurementPlan, int listeningPosition, MeasurementsListenerAsync& receiver);
    ~MeasurementJob() override;

    JobStatus runJob() override;

private:
    /** False when it was told to stop. Throws a std::exception with a text for the user. */
    bool record();
    bool waitForRecording();
    void play(tonvale_io::IStimulusCallback& callback);
    void throwIfDeviceFailed() const;
    void reportStopped();

    const MeasurementPlan plan;
    const int position;
    MeasurementsListenerAsync& listener;
    bool endReported = false;
};
