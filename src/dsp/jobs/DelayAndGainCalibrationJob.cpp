/*
 * Works out the delays and gains that make the channels arrive together and play equally loud
 * relative to their targets. CorrectedChannel copies a channel's predicted responses under the
 * lock and takes out the built-in trim; the level is then computed from the copies. All arrivals
 * and levels are collected before anything is stored, because each correction depends on the
 * latest arrival and the lowest level.
 */
#include "DelayAndGainCalibrationJob.h"

#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "dsp/analysis/Spectra.h"
#include "dsp/design/DesignState.h"
#include "dsp/design/FilterSizes.h"
#include "toolbox/Arrays.h"
#include "toolbox/TargetSpectrum.h"

namespace
{

using kavri::KavriDocument;

constexpr juce::Range<double> levelBandHz{200, 5000};
constexpr juce::Range<double> subwooferLevelBandHz{30, 100};

/** One channel as it will sound through its filter, without any gain or delay that the user had built in. */
struct CorrectedChannel
{
    CorrectedChannel(const KavriDocument& document, unsigned channel);

    /** Relative to the channel's own target, as it would be without the test signals' attenuation. */
    double levelDb() const;

    std::vector<analysis::Samples> impulses;
    double meanScalingDb = 0;
    double arrivalMs = 0;
    kavritoolbox::targetParamS target;
    KavriDocument::target_info_type info;
    unsigned rate = 0;
};

CorrectedChannel::CorrectedChannel(const KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    const BuiltInTrim trim(document, channel);
    info = document.getChannelInfo(channel);
    rate = document.srPlay;

    std::vector<float> scalingsDb;
    for (const auto& [position, measurement] : document.measurements)
    {
        // A position without a predicted response is left out of both the responses and the
        // scalings, so the two averages cover the same positions.
        const auto* result = measurement->findChannelMeasurement(channel);
        if (result == nullptr || result->qvimpresp.empty())
            continue;

        // The lowest position is the sweet spot.
        if (impulses.empty())
        {
            const auto peak = static_cast<std::ptrdiff_t>(kavritoolbox::indexOfPeakAbs(result->qvimpresp));
            // At 48000 Hz a delay of 480 samples, a peak at 240 and a trim of 48 give 672 samples,
            // or 14 ms.
            arrivalMs = 1000.0 * static_cast<double>(result->delay + peak - trim.delaySamples(rate)) / rate;
        }
        impulses.push_back(result->qvimpresp);
        analysis::scale(impulses.back(), std::pow(10.0, -trim.gainDb / 20.0));
        // A gain of 0.5 becomes about -6 dB; levelDb subtracts the mean of these to take the
        // scaling out again.
        scalingsDb.push_back(20 * std::log10(result->gain));
    }

    require(!impulses.empty() && document.chtargets.contains(channel), ERR_CODE::DELAYCALIBRATION_INVALID_INPUT);
    meanScalingDb = analysis::mean(scalingsDb);
    target = document.chtargets.at(channel);
}

double CorrectedChannel::levelDb() const
{
    auto overTarget = analysis::meanPower(impulses, rate, settings::designSmoothingOctaves.get());
    check(kavritoolbox::targetParams2Spectrum(overTarget, target, static_cast<int>(rate)));

    // Outside its limits a target follows the measurement, and says nothing about the level.
    const juce::Range<double> limits(target.lowLimitHz, target.highLimitHz);
    // Limits of 300 to 20000 Hz leave 300 to 5000 Hz for a loudspeaker that is no subwoofer;
    // limits of 6000 to 20000 Hz miss the band, and are then used whole.
    auto band = limits.getIntersectionWith(info.isSubwoofer ? subwooferLevelBandHz : levelBandHz);
    if (band.isEmpty())
        band = limits;

    const auto levels = analysis::sampleBand(analysis::powerToDb(overTarget), rate, band.getStart(), band.getEnd());
    const double level = analysis::mean(levels) - meanScalingDb + info.attenuation;
    // A gain of 0 has a logarithm of minus infinity, which is caught here.
    require(std::isfinite(level), ERR_CODE::ESTIMATEFILTERDELAYGAIN_INVALID_INPUT);
    return level;
}

} // namespace

ERR_CODE DelayAndGainCalibrationJob::run()
{
    std::vector<double> arrivalsMs, levelsDb;
    for (const unsigned channel : allChannels(document))
    {
        const CorrectedChannel corrected(document, channel);
        arrivalsMs.push_back(corrected.arrivalMs);
        levelsDb.push_back(corrected.levelDb());
    }

    const juce::ScopedLock locked(document.lock);
    // allChannels counts from 0, so the channel number is also the index into both vectors.
    for (unsigned channel = 0; channel < levelsDb.size(); ++channel)
    {
        const auto data = document.findChannelData(channel);
        require(data != nullptr, ERR_CODE::DELAYCALIBRATION_INVALID_INPUT);
        // Arrivals of 10 and 12 ms give delays of 2 and 0 ms, and levels of -3 and 1 dB give gains
        // of 0 and -4 dB. Delays are thus never negative and gains never positive.
        document.set(data->delayCorrection_ms, static_cast<float>(std::ranges::max(arrivalsMs) - arrivalsMs[channel]));
        document.set(data->gainCorrection_dB, static_cast<float>(std::ranges::min(levelsDb) - levelsDb[channel]));
    }
    return ERR_CODE::OK;
}
