/*
 * Applies the converted mixed-phase filter to a channel's measured impulse responses, and stores
 * what comes out for each position and as a mean. It relies on FIRtoFIIRMixedPhaseJob having
 * stored the filter's impulse response. The calculation works on copies without holding the
 * document lock, which is taken only to read the filter and to store the results.
 */
#include "QuickValidJob.h"

#include "core/DataDump.h"
#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "dsp/analysis/Spectra.h"
#include "dsp/design/ChannelResponses.h"
#include "toolbox/FftFilter.h"

namespace
{

using analysis::Samples;

/** The converted filter's response at the measured rate, from the highest rate when there is none for that one. */
Samples filterResponse(kavri::KavriDocument& document, unsigned channel, unsigned playRate)
{
    const juce::ScopedLock locked(document.lock);
    const auto rates = document.getProcessingSampleRates();
    require(!rates.empty(), ERR_CODE::CREATEQUICKVALDATA_INVALID_INPUT);

    // With rates of 44100, 48000 and 96000, a measurement at 48000 uses its own filter, while one
    // at 88200 uses that for 96000, resampled to 88200.
    const unsigned rate = std::ranges::count(rates, playRate) > 0 ? playRate : rates.back();
    const auto& response = document.getChannelFilters(channel)->getFilters(rate).mixedPhaseFIIRImpResponse;
    return analysis::resampleResponse(response, rate, playRate);
}

} // namespace

ERR_CODE QuickValidJob::runChannel(unsigned channel)
{
    ChannelResponses responses(document, channel);
    auto& [impulses, positions, rate] = responses;
    const auto filter = filterResponse(document, channel, rate);

    std::vector<Samples> spectra;
    for (auto& impulse : impulses)
    {
        // Overwrites the measured response, so the means below are those of the filtered
        // responses.
        check(kavritoolbox::fftFiltInPlace(impulse, filter));
        spectra.push_back(analysis::displaySpectrum({&impulse, 1}, rate));
    }
    auto meanImpulse = analysis::displayImpulse(impulses, rate);
    auto meanSpectrum = analysis::displaySpectrum(impulses, rate);
    if (settings::dataDump.get())
        dumpFloatArray("QuickValidImpResp_" + juce::String(channel) + "_" + juce::String(rate), meanImpulse);

    const juce::ScopedLock locked(document.lock);
    const auto data = document.findChannelData(channel);
    // The project may have changed during the calculation. Both lists must be sorted for this
    // test, which makes sure that each position still exists before at() looks it up, and before
    // anything is stored.
    require(data != nullptr && std::ranges::includes(document.getMeasurementIds(), positions),
            ERR_CODE::CREATEQUICKVALDATA_INVALID_INPUT);

    data->avgQVImpResp = std::move(meanImpulse);
    data->avgQVSpectrum = std::move(meanSpectrum);
    for (std::size_t index = 0; index < positions.size(); ++index)
    {
        if (auto* result = document.measurements.at(positions[index])->findChannelMeasurement(channel))
        {
            // Moved only now, because the means needed all the impulses intact.
            result->qvimpresp = std::move(impulses[index]);
            result->qvspectrum = std::move(spectra[index]);
        }
    }
    return ERR_CODE::OK;
}
