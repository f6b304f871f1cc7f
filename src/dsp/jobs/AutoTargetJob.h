#pragma once

#include "PipelineJob.h"

/** Stores a proposed target for every channel; those of a group get the same one. */
class AutoTargetJob final : public PipelineJob<AutoTargetJob>
{
public:
    static constexpr auto name = "AutoTargetJob";

    AutoTargetJob(JobId id, PipelineStepContext::Ptr shared, kavri::ChannelGroups channelGroups)
        : PipelineJob(id, std::move(shared)), groups(std::move(channelGroups))
    {
    }

private:
    ERR_CODE run() override;

    const kavri::ChannelGroups groups;
};

/** Proposes targets, by channel, for those of the channels that have data. A failure leaves `targets` empty. */
ERR_CODE proposeTargets(const kavri::KavriDocument& document, std::span<const unsigned> channels,
                        std::map<unsigned, kavritoolbox::targetParamS>& targets);
