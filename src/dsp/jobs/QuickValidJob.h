#pragma once

#include "PipelineJob.h"

/** Predicts what a channel will measure like through its converted filter. */
class QuickValidJob final : public PipelineChannelJob<QuickValidJob>
{
public:
    static constexpr auto name = "QuickValidJob";
    using PipelineChannelJob::PipelineChannelJob;

private:
    ERR_CODE runChannel(unsigned channel) override;
};
