#pragma once

#include "PipelineJob.h"

/** Checks a new recording, removes the drift between the two clocks, and finds where the sweeps begin. */
class TimeDistCorrJob final : public PipelineJob<TimeDistCorrJob>
{
public:
    static constexpr auto name = "TimeDistCorrJob";
    using PipelineJob::PipelineJob;

private:
    ERR_CODE run() override;
};
