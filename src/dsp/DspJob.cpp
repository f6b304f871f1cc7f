/*
 * Reports a job to the pool as started when it is constructed and as finished once: after its run,
 * or from the destructor if it never ran. Exceptions from the work become error codes on the way,
 * so none reaches the pool's thread.
 */
#include "DspJob.h"

#include "ToolboxFailure.h"

#include "core/Log.h"
#include "core/Task.h"

DspJobBase::DspJobBase(const juce::String& name, JobId id) : ThreadPoolJob(name), jobId(id)
{
    DspJobManager::getInstance()->postJobStarted(jobId);
}

DspJobBase::~DspJobBase()
{
    if (!finished)
        finish(ERR_CODE::ERR_OPERATION_CANCELED);
}

juce::ThreadPoolJob::JobStatus DspJobBase::runJob()
{
    finish(guarded([this] { return run(); }));
    return jobHasFinished;
}

ERR_CODE DspJobBase::guarded(const std::function<ERR_CODE()>& work) const
{
    try
    {
        return work();
    }
    catch (const ToolboxFailure& failure)
    {
        return failure.code;
    }
    catch (const TaskCancelledException&)
    {
        return ERR_CODE::ERR_OPERATION_CANCELED;
    }
    catch (const std::exception& error)
    {
        KAVRI_LOG(error, getJobName() << " failed: " << error.what());
    }
    catch (...)
    {
        KAVRI_LOG(error, getJobName() << " failed with an unknown exception");
    }

    // The only code that names no operation. The log has the real cause.
    return ERR_CODE::GENERAL_MEM_ALLOC_ERR;
}

void DspJobBase::finish(ERR_CODE result)
{
    finished = true;
    if (auto* pool = DspJobManager::getInstanceWithoutCreating())
    {
        // The error goes in before the finished message is posted. That message may complete the
        // group, and an error for a group that is gone is ignored.
        if (result != ERR_CODE::OK)
            pool->setJobError(jobId, result, wholeJob);
        pool->postJobFinished(jobId);
    }
}
