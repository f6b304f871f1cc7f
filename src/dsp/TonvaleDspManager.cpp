/*
 * Chains background steps into two pipelines: one takes a measurement into the project, the other
 * designs the filters. Each step is a job group whose completion calls the step's handler on the
 * message thread, and the handler starts the next step or ends the run. One shared context travels
 * along with the document, the measurement, the listener and the export job. A failed step ends
 * its run, and depending on how far it got, the old measurement is put back or the filters are
 * marked invalid.
 */
#include "TonvaleDspManager.h"

#include "StepFailure.h"
#include "design/DesignState.h"
#include "jobs/AutoTargetJob.h"
#include "jobs/CreateChannelDataJob.h"
#include "jobs/DelayAndGainCalibrationJob.h"
#include "jobs/FinalizeTimeCorrFilterJob.h"
#include "jobs/MagnCorrFilterDesignJob.h"
#include "jobs/RecToImpJob.h"
#include "jobs/TimeCorrFilterDesignJob.h"
#include "jobs/TimeDistCorrJob.h"

#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "core/TaskManager.h"
#include "model/hub/DataProxy.h"

namespace
{

constexpr unsigned targetLingerMs = 1000;
constexpr unsigned designLingerMs = 2000;

// Leaves the position at -1, by which reportStepFailure tells a design run from a measurement.
PipelineStepContext::Ptr designContext(TonvaleDspManager::ExportJob exportJob)
{
    auto context = std::make_shared<PipelineStepContext>();
    context->designsFilters = true;
    context->exportJob = std::move(exportJob);
    return context;
}

template <typename Job>
void makeJobs(std::vector<std::unique_ptr<juce::ThreadPoolJob>>& jobs, JobId id,
              const PipelineStepContext::Ptr& context, const std::vector<unsigned>& channels)
{
    for (const unsigned channel : channels)
        jobs.push_back(std::make_unique<Job>(id, channel, context));
}

} // namespace

// Serves both kinds of step. A job derived from DspChannelJob is made once for each channel in the
// list; any other is made once, with the arguments passed to its constructor.
template <typename Job, typename... Arguments>
void TonvaleDspManager::start(const Step& step, const Context& context, const Arguments&... arguments)
{
    constexpr bool perChannel = std::derived_from<Job, DspChannelJob<Job>>;
    // The step and the context are captured by copy, since this runs long after start() has
    // returned. The copy also keeps the context alive between steps.
    const auto completion = [this, step, context](unsigned id, const JobErrors& errors)
    {
        // While an export job is still waiting in the context, more work follows, so the task is
        // removed without delay.
        const bool lingers = errors.empty() && context->exportJob == nullptr;
        TaskManager::getInstance()->removeTask(id, lingers ? step.lingerMs : 0);
        if (!errors.empty())
            reportStepFailure(step.name, *context, errors);
        (this->*step.completion)(context, errors.empty());
    };

    const juce::ScopedLock locked(lock);
    auto& pool = *DspJobManager::getInstance();
    const auto id = DspJobManager::createJobId(juce::translate(step.name));
    std::vector<std::unique_ptr<juce::ThreadPoolJob>> jobs;
    if constexpr (perChannel)
    {
        // A started job may add further jobs under the same id, which jobsPerStartedJob allows
        // for: 6 channels at 3 jobs each make 18 finished jobs full progress.
        pool.registerJobGroup(id, completion, step.jobsPerStartedJob * static_cast<unsigned>((arguments.size() + ...)));
        makeJobs<Job>(jobs, id, context, arguments...);
    }
    else
    {
        pool.registerJobGroup(id, completion, 1);
        jobs.push_back(std::make_unique<Job>(id, context, arguments...));
    }

    // A project without channels starts no job, and its group must complete all the same.
    if (jobs.empty())
    {
        // The pair takes the pending count from 0 to 1 and back, so the completion runs without
        // errors and the pipeline goes on as after a success.
        pool.postJobStarted(id);
        pool.postJobFinished(id);
    }
    // All jobs are constructed, and so counted, before the first can run. Otherwise a quick one
    // could bring the pending count to 0 and complete the group early.
    pool.addJobs(std::move(jobs));
}

void TonvaleDspManager::startMeasurementProcessing(kavri::KavriDocument::Ptr document,
                                                   kavri::MultiChannelMeasurement::Ptr measurement, int position,
                                                   MeasurementsListenerAsync& listener)
{
    const auto context = std::make_shared<PipelineStepContext>();
    context->document = std::move(document);
    context->measurement = std::move(measurement);
    context->position = position;
    // Held as a plain pointer, so the listener must outlive the whole run.
    context->listener = &listener;
    start<TimeDistCorrJob>({TimeDistCorrJob::name, &TonvaleDspManager::onTimeDistCorrJobFinished}, context);
}

void TonvaleDspManager::onTimeDistCorrJobFinished(const Context& context, bool succeeded)
{
    // The project has not been touched yet, so there is nothing to put back.
    if (!succeeded)
        return context->listener->completedProcessing(context->position, true);

    start<RecToImpJob>({RecToImpJob::name, &TonvaleDspManager::onRecToImpJobsFinished}, context,
                       allChannels(*context->document));
}

void TonvaleDspManager::onRecToImpJobsFinished(const Context& context, bool succeeded)
{
    // Cleared on failure as well. The context lives on through the later steps, which would
    // otherwise carry the recording along.
    context->alignedRecording.clear();
    if (!succeeded)
        return context->listener->completedProcessing(context->position, true);

    // From here on the project holds the new measurement. The old one is kept for
    // withdrawMeasurement to put back.
    context->replacedMeasurement =
        exchangeMeasurement(*context->document, static_cast<unsigned>(context->position), context->measurement);
    createChannelData(context);
}

// Recomputes the channel data of the measurements already in the project. The context's
// measurement stays null, so a failure withdraws nothing.
void TonvaleDspManager::startCreateChannelDataJobs(int position, MeasurementsListenerAsync& listener)
{
    const auto context = std::make_shared<PipelineStepContext>();
    context->position = position;
    context->listener = &listener;
    createChannelData(context);
}

void TonvaleDspManager::createChannelData(const Context& context)
{
    start<CreateChannelDataJob>({CreateChannelDataJob::name, &TonvaleDspManager::onCreateChannelDataJobsFinished,
                                 CreateChannelDataJob::jobsPerChannel},
                                context, allChannels(*context->document));
}

void TonvaleDspManager::onCreateChannelDataJobsFinished(const Context& context, bool succeeded)
{
    if (!succeeded)
        return withdrawMeasurement(context);

    auto& hub = *DataProxy::getInstance();
    // The next step is given the groups as an argument, so they are rebuilt from the new channel
    // data first.
    hub.rebuildGroups();
    start<AutoTargetJob>({AutoTargetJob::name, &TonvaleDspManager::onAutoTargetJobFinished, 1, targetLingerMs}, context,
                         hub.getGroups());
}

void TonvaleDspManager::onAutoTargetJobFinished(const Context& context, bool succeeded)
{
    if (!succeeded)
        return withdrawMeasurement(context);

    DataProxy::getInstance()->onChannelsUpdated();
    updated();

    // With enough measurements the time correction is finalised at once, but no filters are
    // designed. The listener is told of success without waiting for that.
    if (std::ssize(context->document->getMeasurementIds()) >= settings::minNumberOfMeasurements.get())
        startFinalizeTimeCorrFilterJob(false, nullptr);
    context->listener->completedProcessing(context->position, false);
}

void TonvaleDspManager::withdrawMeasurement(const Context& context)
{
    if (context->measurement != nullptr)
    {
        exchangeMeasurement(*context->document, static_cast<unsigned>(context->position), context->replacedMeasurement);
        // The channel data may stem from the withdrawn measurement, so it is computed again from
        // what remains. That run carries no measurement, so its failure cannot lead back here for
        // another round, and its dummy listener keeps the real one from being told twice.
        if (!context->document->getMeasurementIds().empty())
            startCreateChannelDataJobs(context->position, DummyAsyncListener);
    }
    context->listener->completedProcessing(context->position, true);
}

void TonvaleDspManager::startFilterDesign(ExportJob exportJob)
{
    auto& document = *kavri::currentDocument();
    const auto entry = chooseDesignEntry(document);
    // Returning here destroys the export job unrun, which gives its count back to the pool as
    // cancelled.
    if (const auto missing = findMissingMeasurements(document))
        return Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, "Optimization aborted", *missing);

    // The entries join one chain at different points: time correction, finalisation, magnitude
    // correction, then calibration. A later entry skips the steps before it.
    switch (entry)
    {
    case DesignEntry::timeCorrection:
        return startTimeCorrFilterDesignJobs(std::move(exportJob));
    case DesignEntry::finalisation:
        return startFinalizeTimeCorrFilterJob(true, std::move(exportJob));
    case DesignEntry::magnitudeCorrection:
        return startMagnCorrFilterDesignJobs(std::move(exportJob));
    }
}

void TonvaleDspManager::startTimeCorrFilterDesignJobs(ExportJob exportJob)
{
    const auto context = designContext(std::move(exportJob));
    start<TimeCorrFilterDesignJob>(
        {TimeCorrFilterDesignJob::name, &TonvaleDspManager::onTimeCorrFilterDesignJobsFinished}, context,
        allChannels(*context->document));
}

void TonvaleDspManager::onTimeCorrFilterDesignJobsFinished(const Context& context, bool succeeded)
{
    // On failure nothing follows: the context goes with its last reference, and a waiting export
    // job with it.
    if (succeeded)
        finalize(context);
}

void TonvaleDspManager::startFinalizeTimeCorrFilterJob(bool designsFilters, ExportJob exportJob)
{
    const auto context = designContext(std::move(exportJob));
    // Overrides the true set by designContext; with false the chain ends after the finalisation.
    context->designsFilters = designsFilters;
    finalize(context);
}

void TonvaleDspManager::finalize(const Context& context)
{
    start<FinalizeTimeCorrFilterJob>(
        {FinalizeTimeCorrFilterJob::name, &TonvaleDspManager::onFinalizeTimeCorrFilterJobFinished}, context);
}

void TonvaleDspManager::onFinalizeTimeCorrFilterJobFinished(const Context& context, bool succeeded)
{
    if (!succeeded)
        setFiltersValid(*context->document, false);
    else if (context->designsFilters)
        designMagnitudes(context);
}

void TonvaleDspManager::startMagnCorrFilterDesignJobs(ExportJob exportJob)
{
    designMagnitudes(designContext(std::move(exportJob)));
}

void TonvaleDspManager::designMagnitudes(const Context& context)
{
    const auto stale = channelsWithStaleFilters(*context->document);
    // The run does not end here. The step below starts with no jobs and completes as a success, so
    // the calibration and a waiting export still take place.
    if (stale.empty())
        Prompts::get().showMessageAsync(Prompts::Icon::InfoIcon, "Optimization", "Filters are already optimized!");

    start<MagnCorrFilterDesignJob>({MagnCorrFilterDesignJob::name,
                                    &TonvaleDspManager::onMagnCorrFilterDesignJobsFinished,
                                    MagnCorrFilterDesignJob::jobsPerChannel},
                                   context, stale);
}

void TonvaleDspManager::onMagnCorrFilterDesignJobsFinished(const Context& context, bool succeeded)
{
    // Marked valid although the calibration is still to come; if that fails, its handler takes the
    // mark back.
    setFiltersValid(*context->document, succeeded);
    if (!succeeded)
        return;

    // Announced for all channels, not only for those that were just redesigned.
    for (const unsigned channel : allChannels(*context->document))
        channelDataUpdatedSignal(channel);
    updated();
    start<DelayAndGainCalibrationJob>(
        {DelayAndGainCalibrationJob::name, &TonvaleDspManager::onDelayAndGainCalibrationJobFinished, 1, designLingerMs},
        context);
}

void TonvaleDspManager::onDelayAndGainCalibrationJobFinished(const Context& context, bool succeeded)
{
    // Filters without their delays and gains are not finished, and the next press must try again.
    if (!succeeded)
        return setFiltersValid(*context->document, false);

    channelsUpdatedCallback();
    updated();
    filtersDesigned();
    // The export job enters the pool only here, after the calibration has succeeded. Moving it out
    // leaves the context without one.
    if (context->exportJob != nullptr)
        DspJobManager::getInstance()->addJob(std::move(context->exportJob));
}
