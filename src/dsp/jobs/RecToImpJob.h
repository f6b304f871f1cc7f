#pragma once

#include "PipelineJob.h"

/** Turns one channel's sweeps into its impulse response. A channel that fails gets a record of its error. */
class RecToImpJob final : public PipelineChannelJob<RecToImpJob>
{
public:
    static constexpr auto name = "RecToImpJob";
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};
