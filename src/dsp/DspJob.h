#pragma once

#include "DspJobManager.h"

/** A background job. It counts as running work, in the pool and in its group, from its construction onwards. */
class DspJobBase : public juce::ThreadPoolJob
{
public:
    explicit DspJobBase(const juce::String& name, JobId id = noJobGroup);

    /** A job that never ran gives its count back, as cancelled. */
    ~DspJobBase() override;

    JobStatus runJob() final;

    const JobId jobId;

protected:
    /** The work, on a pool thread. What it throws is logged and becomes the job's error code. */
    virtual ERR_CODE run() = 0;

    /** Runs the work and turns an exception into an error code. */
    ERR_CODE guarded(const std::function<ERR_CODE()>& work) const;

private:
    void finish(ERR_CODE result);

    bool finished = false;
};

/** A job T of the design pipeline that works on the project as a whole. */
template <typename T>
class DspJob : public DspJobBase
{
public:
    using DspJobBase::DspJobBase;
};

/** A job T of the design pipeline that works on one channel, under which its failure is recorded. */
template <typename T>
class DspChannelJob : public DspJob<T>
{
public:
    DspChannelJob(const juce::String& name, JobId id, unsigned channel) : DspJob<T>(name, id), jobChannel(channel) {}

protected:
    virtual ERR_CODE runChannel(unsigned channel) = 0;

private:
    ERR_CODE run() final
    {
        if (const auto result = this->guarded([this] { return runChannel(jobChannel); }); result != ERR_CODE::OK)
            DspJobManager::getInstance()->setJobError(this->jobId, result, jobChannel);
        return ERR_CODE::OK;
    }

    const unsigned jobChannel;
};
