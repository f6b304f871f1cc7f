#pragma once

#include "PipelineJob.h"

/** Averages a channel over all positions, and follows with the design of its time correction. */
class CreateChannelDataJob final : public PipelineChannelJob<CreateChannelDataJob>
{
public:
    static constexpr auto name = "CreateChannelDataJob";
    static constexpr unsigned jobsPerChannel = 2;
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};
