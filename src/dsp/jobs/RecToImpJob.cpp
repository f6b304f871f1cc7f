/*
 * Works out one channel's response from the aligned recording in the shared context, which
 * TimeDistCorrJob has to fill first. The result goes into the new measurement rather than directly
 * into the document.
 */
#include "RecToImpJob.h"

#include "core/DataDump.h"
#include "core/SettingKeys.h"
#include "dsp/analysis/ChannelResponse.h"

ERR_CODE RecToImpJob::runChannel(unsigned channel)
{
    const auto [playRate, microphone] = [this]
    {
        const juce::ScopedLock locked(document.lock);
        return std::pair(document.srPlay, document.miccalpoints);
    }();

    auto& measurement = *context->measurement;
    auto result = std::make_unique<kavri::ChannelMeasurement>();
    // A failure in measureChannel leaves the record as it was constructed; it is still stored,
    // with the error set.
    const auto error = guarded(
        [&]
        {
            *result = analysis::measureChannel(context->alignedRecording, {measurement, playRate}, channel, microphone);
            return ERR_CODE::OK;
        });

    if (settings::dataDump.get())
        dumpFloatArray("impNoTimeAlign_Ch" + juce::String(channel) + "_" + juce::String(playRate), result->impresp);

    result->error = error;
    measurement.setChannelMeasurement(channel, std::move(result));
    return error;
}
