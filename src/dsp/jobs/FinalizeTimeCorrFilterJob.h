#pragma once

#include "PipelineJob.h"

/** Turns every channel's request into FIRs: here, or on the server that the setting "DspServerUrl" names. */
class FinalizeTimeCorrFilterJob final : public PipelineJob<FinalizeTimeCorrFilterJob>
{
public:
    static constexpr auto name = "FinalizeTimeCorrFilterJob";
    using PipelineJob::PipelineJob;

private:
    ERR_CODE run() override;
};
