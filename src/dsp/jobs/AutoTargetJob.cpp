/*
 * Proposes targets from the channels' average spectra, first for a group as a whole. If a group
 * fails, each of its channels is tried alone, and only those that fail again are reported.
 * proposeTargets computes under the document's lock, and the job then stores the result.
 */
#include "AutoTargetJob.h"

#include "model/Targets.h"
#include "toolbox/AutoTarget.h"

ERR_CODE proposeTargets(const kavri::KavriDocument& document, std::span<const unsigned> channels,
                        std::map<unsigned, kavritoolbox::targetParamS>& targets)
{
    constexpr float noFrequencyLimit = -1;

    const juce::ScopedLock locked(document.lock);
    targets.clear();
    std::map<unsigned, std::span<const float>> spectra;
    for (const unsigned channel : channels)
    {
        if (const auto data = document.findChannelData(channel))
        {
            // This is a view of the document's data, good only while the lock is held.
            spectra[channel] = data->avgSpectrum;
            targets[channel] = kavri::emptyTarget();
        }
    }
    if (spectra.empty())
        return ERR_CODE::OK;
    return kavritoolbox::createAutoTarget(targets, spectra, static_cast<int>(document.srPlay), noFrequencyLimit);
}

ERR_CODE AutoTargetJob::run()
{
    const auto store = [this](std::span<const unsigned> channels)
    {
        std::map<unsigned, kavritoolbox::targetParamS> targets;
        const auto result = proposeTargets(document, channels, targets);
        // After a failure the map is empty, so nothing is stored.
        for (const auto& [channel, target] : targets)
            document.setChannelTarget(channel, target);
        return result;
    };

    // Loudspeakers that have no band in common still get a target each.
    for (const auto& [id, channels] : groups)
        if (store(channels) != ERR_CODE::OK)
            for (const unsigned& channel : channels)
                if (const auto result = store({&channel, 1}); result != ERR_CODE::OK)
                    DspJobManager::getInstance()->setJobError(jobId, result, channel);
    // Failures have been reported by channel, so the job itself succeeds.
    return ERR_CODE::OK;
}
