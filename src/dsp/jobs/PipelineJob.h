#pragma once

#include "dsp/PipelineStepContext.h"

/** A job T of a pipeline step that works on the whole project. T gives its `name`. */
template <typename T>
class PipelineJob : public DspJob<T>
{
public:
    PipelineJob(JobId id, PipelineStepContext::Ptr shared)
        : DspJob<T>(T::name, id), context(std::move(shared)), document(*context->document)
    {
    }

protected:
    const PipelineStepContext::Ptr context;
    kavri::KavriDocument& document;
};

/** The same for one channel. */
template <typename T>
class PipelineChannelJob : public DspChannelJob<T>
{
public:
    PipelineChannelJob(JobId id, unsigned channel, PipelineStepContext::Ptr shared)
        : DspChannelJob<T>(T::name, id, channel), context(std::move(shared)), document(*context->document)
    {
    }

protected:
    /** Adds a job for the channel to this job's group. */
    template <typename Next>
    void followWith(unsigned channel)
    {
        DspJobManager::getInstance()->addJob(std::make_unique<Next>(this->jobId, channel, context));
    }

    const PipelineStepContext::Ptr context;
    kavri::KavriDocument& document;
};
