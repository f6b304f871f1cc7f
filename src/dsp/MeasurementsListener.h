#pragma once

#include "model/MultiChannelMeasurement.h"

/** Follows a measurement, on the message thread.

    Each one is started, then either stopped (by the user or by a failure) or finished. A finished one is followed by
    one completedProcessing.
*/
class MeasurementsListener
{
public:
    using MeasurementPtr = kavri::MultiChannelMeasurement::Ptr;

    virtual ~MeasurementsListener() = default;

    virtual void startedStimulus(int /*channel*/) {}
    virtual void stoppedStimulus() {}
    virtual void startedMeasurement(MeasurementPtr, int /*position*/) {}
    virtual void stoppedMeasurement(MeasurementPtr, int /*position*/) {}
    virtual void finishedMeasurement(MeasurementPtr, int /*position*/) {}
    virtual void completedProcessing(int /*position*/, bool /*failed*/) {}
    virtual void logEntry(const juce::String&) {}
};

/** A listener that any thread may call. */
class MeasurementsListenerAsync : public MeasurementsListener
{
};

/** For steps that nobody follows. */
inline MeasurementsListenerAsync DummyAsyncListener;
