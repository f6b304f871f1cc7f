/*
 * Averages a channel's responses over the positions and stores the result as its display curves.
 * The responses are copied first, so the averaging runs without the document's lock, which is
 * taken again to store.
 */
#include "CreateChannelDataJob.h"

#include "TimeCorrFilterDesignJob.h"

#include "dsp/analysis/Spectra.h"
#include "dsp/design/ChannelResponses.h"
#include "dsp/design/DesignState.h"

ERR_CODE CreateChannelDataJob::runChannel(unsigned channel)
{
    // This goes first, so an old design cannot remain beside new averages.
    forgetDesign(document, channel);

    const ChannelResponses responses(document, channel);
    auto impulse = analysis::displayImpulse(responses.impulses, responses.sampleRate);
    auto spectrum = analysis::displaySpectrum(responses.impulses, responses.sampleRate);
    {
        // An existing record is kept for the gain and the delay that the user has set in it.
        const juce::ScopedLock locked(document.lock);
        auto data = document.findChannelData(channel);
        if (data == nullptr)
            data = document.chdata[channel] = new kavri::ChannelData();

        data->avgImpResp = std::move(impulse);
        data->avgSpectrum = std::move(spectrum);
        document.modified = true;
    }

    // Reached only when a response was found, as ChannelResponses throws otherwise.
    followWith<TimeCorrFilterDesignJob>(channel);
    return ERR_CODE::OK;
}
