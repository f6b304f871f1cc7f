#pragma once

#include "PipelineJob.h"

/** Converts a channel's mixed-phase FIRs to the device's sizes, and follows with the validation. */
class FIRtoFIIRMixedPhaseJob final : public PipelineChannelJob<FIRtoFIIRMixedPhaseJob>
{
public:
    static constexpr auto name = "FIRtoFIIRMixedPhaseJob";
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};

/** Converts a channel's minimum-phase FIRs to the device's sizes. */
class FIRtoFIIRMinPhaseJob final : public PipelineChannelJob<FIRtoFIIRMinPhaseJob>
{
public:
    static constexpr auto name = "FIRtoFIIRMinPhaseJob";
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};
