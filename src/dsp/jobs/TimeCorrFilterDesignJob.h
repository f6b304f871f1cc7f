#pragma once

#include "PipelineJob.h"

/** Finds the excess phase of a channel that can be undone at every position, and stores it as a request. */
class TimeCorrFilterDesignJob final : public PipelineChannelJob<TimeCorrFilterDesignJob>
{
public:
    static constexpr auto name = "TimeCorrFilterDesignJob";
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};
