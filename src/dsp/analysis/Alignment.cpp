#include "Alignment.h"

#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "toolbox/CrossCorrelation.h"
#include "toolbox/RecordingCheck.h"
#include "toolbox/Resample.h"
#include "toolbox/StartDetection.h"

namespace analysis
{

namespace
{

constexpr double searchAllowanceMs = 100;
constexpr double onsetLeadMs = 10;

/** Two recordings of one sweep that are less alike than this are not the same sweep. */
constexpr double leastSimilarity = 0.5;

Samples resample(Signal recording, double factor)
{
    if (factor == 1.0)
        return Samples(recording);

    Samples resampled;
    const auto length = static_cast<int>(factor * static_cast<double>(recording.size()));
    require(kavritoolbox::resampl(recording, resampled, length, factor) == ERR_CODE::OK,
            ERR_CODE::TIMEDISTCORRECTION_RESAMPLING_FAILED);
    return resampled;
}

/** Where a sweep begins within the initial delay: with short sweeps, not necessarily the first one. */
std::ptrdiff_t findSweep(Signal recording, const SweepSequence& sequence)
{
    // What the recording has to spare may all lie before the first sweep.
    const auto latest = std::max(sequence.samplesIn(settings::maxInitialDelayMs.get() + searchAllowanceMs),
                                 std::ssize(recording) - sequence.length());
    const kavritoolbox::SegmentLayout layout{.segmentLength =
                                                 static_cast<unsigned>(std::ssize(sequence.sweep) + latest),
                                             .correlationLength = static_cast<int>(latest),
                                             .margin = static_cast<int>(sequence.samplesIn(onsetLeadMs)),
                                             .period = static_cast<unsigned>(latest)};

    std::map<unsigned, int> starts;
    check(kavritoolbox::detectDataStartIndicesInRec(excerpt(recording, 0, layout.segmentLength), sequence.sweep, layout,
                                                    static_cast<int>(sequence.sampleRate), starts));
    return starts.at(0);
}

/** Of the starts a whole number of periods back, the true one is that whose sequence holds the most sound. */
std::ptrdiff_t findStart(Signal recording, const SweepSequence& sequence)
{
    const auto energyFrom = [&](std::ptrdiff_t start)
    { return energy(excerpt(recording, start, static_cast<std::size_t>(sequence.length()))); };

    auto start = findSweep(recording, sequence);
    while (start > sequence.period() / 2 && energyFrom(start - sequence.period()) > energyFrom(start))
        start -= sequence.period();
    return start;
}

/** The position of a peak to a fraction of a sample, from the parabola through it and its neighbours. */
double refinePeak(Signal values, std::size_t peak)
{
    const double before = values[peak - 1], at = values[peak], after = values[peak + 1];
    const double curvature = before - 2 * at + after;
    return static_cast<double>(peak) + (curvature < 0 ? (before - after) / (2 * curvature) : 0.0);
}

/** How many samples the microphone's clock counts for each one played, from the first sweep and its repetition. */
double measureDrift(Signal recording, const SweepSequence& sequence)
{
    const auto start = findStart(recording, sequence);
    const auto distance = sequence.startOf(sequence.channels);
    const auto reach = std::max<std::ptrdiff_t>(sequence.period() / 4, 2);

    const auto first = excerpt(recording, start, sequence.sweep.size());
    const auto searched = excerpt(recording, start + distance - reach, first.size() + 2 * static_cast<size_t>(reach));
    Samples correlation;
    require(kavritoolbox::xcorr(first, searched, correlation, static_cast<int>(2 * reach)) == ERR_CODE::OK,
            ERR_CODE::TIMEDISTCORRECTION_XCORR_FAILED);

    const auto peak = static_cast<std::size_t>(std::ranges::max_element(correlation) - correlation.begin());
    const auto repetition = Signal(searched).subspan(peak, first.size());
    require(peak > 0 && peak + 1 < correlation.size() &&
                correlation[peak] > leastSimilarity * std::sqrt(energy(first) * energy(repetition)),
            ERR_CODE::TIMEDISTCORRECTION_MAXCORR_PEAK_INDISTINCT);

    return 1 + (refinePeak(correlation, peak) - static_cast<double>(reach)) / static_cast<double>(distance);
}

} // namespace

Samples alignRecording(Signal recording, unsigned captureRate, const SweepSequence& sequence)
{
    check(kavritoolbox::checkRec(recording));
    require(captureRate > 0, ERR_CODE::TIMEDISTCORRECTION_INVALID_INPUT);

    const double nominalFactor = static_cast<double>(sequence.sampleRate) / captureRate;
    auto onPlayClock = resample(recording, nominalFactor);

    if (sequence.repeatsFirst)
    {
        const double drift = measureDrift(onPlayClock, sequence);
        const double distortion = std::max(drift, 1 / drift);
        require(distortion <= settings::maxTimeDistFactor.get(), ERR_CODE::TIMEDISTCORRECTION_TIME_DISTORTION_TOO_HIGH);
        if (distortion >= settings::minTimeDistFactor.get())
            onPlayClock = resample(recording, nominalFactor / drift);
    }

    const auto start = findStart(onPlayClock, sequence);
    require(start + sequence.startOf(sequence.channels) - sequence.stimulus.silence <= std::ssize(onPlayClock),
            ERR_CODE::TIMEDISTCORRECTION_SIGNAL_APPEARS_TOO_LATE_IN_RECORDING);

    const auto origin = start - sequence.samplesIn(settings::startPointSafetyMarginMs.get());
    return excerpt(onPlayClock, origin, static_cast<std::size_t>(std::ssize(onPlayClock) - origin));
}

} // namespace analysis
