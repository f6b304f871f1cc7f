#pragma once

#include "PipelineStepContext.h"

/** Chains the job groups that turn a recording into responses, and responses into filters.

    A measurement runs  time distance → impulse responses → channel data and time correction → automatic target →
    finalisation. A design enters at the time correction, the finalisation or the magnitude correction, whichever is the
    first one needed, and ends with the delay and gain calibration. A group that fails tells the user and ends its
   chain.

    Message thread only, but for startMeasurementProcessing. Signals are emitted on the message thread.
*/
class TonvaleDspManager final : public Kavri::Singleton<TonvaleDspManager>
{
public:
    /** Runs when the filters are done. It is dropped when the chain fails, and may be null. */
    using ExportJob = std::unique_ptr<DspJobBase>;

    /** Adds a recorded position to the project if it can be analysed. Ends in the listener's completedProcessing. */
    void startMeasurementProcessing(kavri::KavriDocument::Ptr document, kavri::MultiChannelMeasurement::Ptr measurement,
                                    int position, MeasurementsListenerAsync& listener);

    /** Averages the project's positions anew, as after a removal. Ends in completedProcessing for that position. */
    void startCreateChannelDataJobs(int position, MeasurementsListenerAsync& listener);

    /** Designs what is missing, through whichever of the three entries below is the first one needed. A project that
        lacks measurements for it gets a box that says which, and the export job is dropped.
    */
    void startFilterDesign(ExportJob exportJob);

    void startTimeCorrFilterDesignJobs(ExportJob exportJob);
    void startFinalizeTimeCorrFilterJob(bool designsFilters, ExportJob exportJob);
    void startMagnCorrFilterDesignJobs(ExportJob exportJob);

    /** Called after the automatic target, the magnitude design and the calibration: there are curves to show. */
    boost::signals2::connection addUpdateCallback(std::function<void()> callback) { return updated.connect(callback); }

    /** For the data hub: the curves of all channels, or of one, have changed. */
    boost::signals2::signal<void()> channelsUpdatedCallback;
    boost::signals2::signal<void(unsigned channel)> channelDataUpdatedSignal;

    /** A design has succeeded, and the filters can be exported. */
    boost::signals2::signal<void()> filtersDesigned;

private:
    using Context = PipelineStepContext::Ptr;
    using Completion = void (TonvaleDspManager::*)(const Context&, bool succeeded);

    struct Step
    {
        const char* name;
        Completion completion;
        unsigned jobsPerStartedJob = 1;
        unsigned lingerMs = 0; ///< how long the finished task stays in the task bar
    };

    friend class Kavri::Singleton<TonvaleDspManager>;
    TonvaleDspManager() = default;

    /** One job for each of the channels, or with a project job, one in all. */
    template <typename Job, typename... Arguments>
    void start(const Step& step, const Context& context, const Arguments&... arguments);

    void createChannelData(const Context& context);
    void finalize(const Context& context);
    void designMagnitudes(const Context& context);
    void withdrawMeasurement(const Context& context);

    void onTimeDistCorrJobFinished(const Context&, bool succeeded);
    void onRecToImpJobsFinished(const Context&, bool succeeded);
    void onCreateChannelDataJobsFinished(const Context&, bool succeeded);
    void onAutoTargetJobFinished(const Context&, bool succeeded);
    void onTimeCorrFilterDesignJobsFinished(const Context&, bool succeeded);
    void onFinalizeTimeCorrFilterJobFinished(const Context&, bool succeeded);
    void onMagnCorrFilterDesignJobsFinished(const Context&, bool succeeded);
    void onDelayAndGainCalibrationJobFinished(const Context&, bool succeeded);

    boost::signals2::signal<void()> updated;

    /** Held while a step registers its group and queues its jobs, which the measurement's thread does too. */
    juce::CriticalSection lock;
};
