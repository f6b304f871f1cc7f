#pragma once

#include "PipelineJob.h"

/** Finds the delays and gains with which the corrected channels arrive together, and equally loud. */
class DelayAndGainCalibrationJob final : public PipelineJob<DelayAndGainCalibrationJob>
{
public:
    static constexpr auto name = "DelayAndGainCalibrationJob";
    using PipelineJob::PipelineJob;

private:
    ERR_CODE run() override;
};
