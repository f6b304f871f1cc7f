#pragma once

#include "PipelineJob.h"

/** Designs the FIRs that bring a channel to its target, and follows with their conversion and validation. */
class MagnCorrFilterDesignJob final : public PipelineChannelJob<MagnCorrFilterDesignJob>
{
public:
    static constexpr auto name = "MagnCorrFilterDesignJob";
    static constexpr unsigned jobsPerChannel = 4;
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};
