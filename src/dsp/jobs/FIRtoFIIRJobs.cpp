/*
 * Converts a channel's stored FIRs to the device's filter form, once per processing sample rate.
 * Each job reads a FIR under the document lock, applies the channel's built-in trim, converts it
 * without the lock and stores the result under the lock again. The mixed-phase job also keeps the
 * impulse response and spectrum of the result, which QuickValidJob then needs; the minimum-phase
 * job keeps only the filter.
 */
#include "FIRtoFIIRJobs.h"

#include "QuickValidJob.h"

#include "core/DataDump.h"
#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "dsp/analysis/Spectra.h"
#include "dsp/design/FilterSizes.h"
#include "toolbox/FiirConversion.h"

namespace
{

using analysis::Samples;
using kavri::FiltersForSampleRate;

struct Converted
{
    kavritoolbox::FiirFilterPtr filter;
    Samples impulse;
};

// The member pointer picks which FIR of the rate is read, so both jobs share this code. The result
// is a separate copy, which stays usable after the lock is gone.
Samples trimmedFir(kavri::KavriDocument& document, unsigned channel, unsigned rate,
                   Samples FiltersForSampleRate::*phase)
{
    const juce::ScopedLock locked(document.lock);
    const auto& fir = document.getChannelFilters(channel)->getFilters(rate).*phase;
    const BuiltInTrim trim(document, channel);

    // Starting the excerpt at minus the delay while asking for the old size keeps the FIR's length
    // unchanged, whatever the trim.
    auto trimmed = analysis::excerpt(fir, -trim.delaySamples(rate), fir.size());
    // Decibels of amplitude: a trim of -6 dB scales by 10^(-0.3), about 0.5.
    analysis::scale(trimmed, std::pow(10.0, trim.gainDb / 20.0));
    return trimmed;
}

Converted convert(kavri::KavriDocument& document, unsigned channel, unsigned rate, Samples FiltersForSampleRate::*phase)
{
    const auto fir = trimmedFir(document, channel, rate, phase);
    const auto size = fiirSizeAt(document, rate);
    if (!size)
        throw ToolboxFailure(ERR_CODE::FIR2FIIR_INVALID_INPUT);

    Converted converted;
    check(kavritoolbox::fir2Fiir(fir, static_cast<unsigned>(size->sections), size->taps, static_cast<int>(rate),
                                 converted.filter, converted.impulse, static_cast<int>(fir.size())));
    return converted;
}

} // namespace

ERR_CODE FIRtoFIIRMixedPhaseJob::runChannel(unsigned channel)
{
    for (const unsigned rate : document.getProcessingSampleRates())
    {
        auto [filter, impulse] = convert(document, channel, rate, &FiltersForSampleRate::mixedPhaseFIR);
        // Has to come before the impulse is moved into the document below.
        auto spectrum = analysis::powerToDb(analysis::meanPower({&impulse, 1}, rate, 0));
        if (settings::dataDump.get())
            dumpFloatArray("MixedPhase_FIIR_" + juce::String(channel) + "_" + juce::String(rate), impulse);

        const juce::ScopedLock locked(document.lock);
        auto& filters = document.getChannelFilters(channel)->getFilters(rate);
        filters.mixedPhaseFIIR = std::move(filter);
        filters.mixedPhaseFIIRImpResponse = std::move(impulse);
        filters.mixedPhaseFIIRSpectrum = std::move(spectrum);
    }

    // Queued only after the loop, since the validation reads the impulse responses stored there.
    followWith<QuickValidJob>(channel);
    return ERR_CODE::OK;
}

ERR_CODE FIRtoFIIRMinPhaseJob::runChannel(unsigned channel)
{
    for (const unsigned rate : document.getProcessingSampleRates())
    {
        auto converted = convert(document, channel, rate, &FiltersForSampleRate::minPhaseFIR);

        const juce::ScopedLock locked(document.lock);
        document.getChannelFilters(channel)->getFilters(rate).minPhaseFIIR = std::move(converted.filter);
    }
    return ERR_CODE::OK;
}
