#include "FinalizeTimeCorrFilterJob.h"

#include "core/SettingKeys.h"
#include "dsp/design/DesignState.h"
#include "dsp/server/DesignClient.h"

namespace
{

/** Everything else that was designed for the channels rests on the old time correction, and goes with it. */
design_exchange::Request takeRequests(kavri::KavriDocument& document)
{
    const juce::ScopedLock locked(document.lock);
    design_exchange::Request requests;
    for (const unsigned channel : allChannels(document))
    {
        const auto filters = document.getChannelFilters(channel);
        filters->valid = false;
        filters->filters.clear();
        requests.push_back(filters->serverInputData);
    }
    return requests;
}

} // namespace

ERR_CODE FinalizeTimeCorrFilterJob::run()
{
    const auto requests = takeRequests(document);
    const auto server = settings::dspServerUrl.get().trim();

    design_exchange::Answer answer;
    try
    {
        answer = server.isEmpty() ? design_exchange::answer(requests) : design_exchange::askServer(server, requests);
    }
    catch (const std::runtime_error& failure)
    {
        context->failure = juce::String::fromUTF8(failure.what());
        return ERR_CODE::APZEROSTOIMPULSERESPONSES_AP_ZEROS_TO_IMP_FAILED;
    }

    // A measurement that came in meanwhile has made its own request, which this answer does not fit.
    const juce::ScopedLock locked(document.lock);
    for (unsigned channel = 0; channel < answer.size(); ++channel)
        if (const auto filters = document.getChannelFilters(channel); filters->serverInputData == requests[channel])
            for (auto& [rate, fir] : answer[channel])
                filters->setTimeCorrFIR(rate, std::move(fir));

    document.modified = true;
    return ERR_CODE::OK;
}
