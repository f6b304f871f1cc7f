/*
 * Designs a channel's minimum-phase and mixed-phase FIRs for each processing rate from its
 * measured responses, target and time correction. The mixed-phase FIR is the minimum-phase one
 * filtered with the time correction, so time corrections must be stored before this runs. A
 * channel marked isNoEq gets pure delays instead. The results go into the document, and the two
 * conversion jobs are queued to read them from there.
 */
#include "MagnCorrFilterDesignJob.h"

#include "FIRtoFIIRJobs.h"

#include "core/DataDump.h"
#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "dsp/analysis/Spectra.h"
#include "dsp/design/ChannelResponses.h"
#include "dsp/design/FilterSizes.h"
#include "dsp/design/TimeCorrectionFirs.h"
#include "toolbox/FftFilter.h"
#include "toolbox/MagnitudeDesign.h"
#include "toolbox/SampleRates.h"

namespace
{

using analysis::Samples;

// The upper limit in filterLengthMs(), which wins even over the length that the device's taps ask
// for.
constexpr float longestFilterMs = 2000;

/** What the conversion needs behind the device's FIR part, with a little to spare. */
constexpr float shortestTailMs = 100;

// Copies the corrections under the lock, so the long design can work without it. A rate without a
// correction fails the job, and therefore no FIR in the result is empty.
FirsByRate timeCorrectionsOf(kavri::KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    FirsByRate firs;
    for (const unsigned rate : document.getProcessingSampleRates())
    {
        const auto* filters = document.getChannelFilters(channel)->findFilters(rate);
        require(filters != nullptr && !filters->timeCorrFIR.empty(), ERR_CODE::DESIGNMINPHASEFILTERS_INVALID_INPUT);
        firs[rate] = filters->timeCorrFIR;
    }
    return firs;
}

kavritoolbox::targetParamS targetOf(const kavri::KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    require(document.chtargets.contains(channel), ERR_CODE::DESIGNMINPHASEFILTERS_INVALID_INPUT);
    return document.chtargets.at(channel);
}

// Takes the longest of the setting and the need of each rate that has a device size. For example,
// 4800 taps at 48000 Hz are 100 ms, so with the tail the filter gets at least 200 ms.
float filterLengthMs(const kavri::KavriDocument& document)
{
    auto lengthMs = static_cast<float>(settings::firLengthMs.get());
    for (const unsigned rate : document.getProcessingSampleRates())
        if (const auto size = fiirSizeAt(document, rate))
            lengthMs =
                std::max(lengthMs, 1000 * static_cast<float>(size->taps) / static_cast<float>(rate) + shortestTailMs);
    return std::min(lengthMs, longestFilterMs);
}

// A single 1 at the index `delay`, with zeros elsewhere. The FIR grows beyond lengthMs if it must,
// so that this index exists.
Samples pureDelay(std::size_t delay, float lengthMs, unsigned sampleRate)
{
    const auto length = static_cast<std::size_t>(kavritoolbox::samplesIn(lengthMs, static_cast<int>(sampleRate)));
    Samples fir(std::max(length, delay + 1));
    fir[delay] = 1;
    return fir;
}

} // namespace

ERR_CODE MagnCorrFilterDesignJob::runChannel(unsigned channel)
{
    const auto timeCorrections = timeCorrectionsOf(document, channel);
    const float lengthMs = filterLengthMs(document);

    // The copy gives minPhase its rates and hands the time corrections to the design, which writes
    // its filters into the same map.
    FirsByRate minPhase = timeCorrections, mixedPhase;
    if (document.getChannelInfo(channel).isNoEq)
    {
        for (const auto& [rate, timeCorrection] : timeCorrections)
        {
            minPhase[rate] = pureDelay(0, lengthMs, rate);
            // Matches the time correction's length: 1000 taps give a delay of 999 samples. The
            // size is at least 1 here, so the subtraction cannot wrap.
            mixedPhase[rate] = pureDelay(timeCorrection.size() - 1, lengthMs, rate);
        }
    }
    else
    {
        const ChannelResponses responses(document, channel);
        check(kavritoolbox::designMinPhaseFilters(analysis::viewsOf(responses.impulses),
                                                  static_cast<int>(responses.sampleRate), targetOf(document, channel),
                                                  minPhase, lengthMs));
        for (const auto& [rate, fir] : minPhase)
            check(kavritoolbox::fftFilt(fir, timeCorrections.at(rate), mixedPhase[rate], static_cast<int>(fir.size())));
    }

    for (auto& [rate, fir] : minPhase)
    {
        if (settings::dataDump.get())
            dumpFloatArray("MinPhase_FIR_" + juce::String(channel) + "_" + juce::String(rate), fir);

        const juce::ScopedLock locked(document.lock);
        document.getChannelFilters(channel)->setMinPhaseFIR(rate, std::move(fir));
        document.getChannelFilters(channel)->setMixedPhaseFIR(rate, std::move(mixedPhase[rate]));
    }

    // Queued after the FIRs are stored, as both jobs read them from the document. With the
    // QuickValidJob that the first one adds, these make up the four of jobsPerChannel.
    followWith<FIRtoFIIRMixedPhaseJob>(channel);
    followWith<FIRtoFIIRMinPhaseJob>(channel);
    return ERR_CODE::OK;
}
