/*
 * Turns an aligned recording into one channel's normalised response. The channel's sweeps are
 * averaged and checked for level, then deconvolved and freed of the microphone, and the direct
 * sound is located in what remains. Only after that is the response cut around the direct sound,
 * faded and scaled, so that the stored gain belongs to the very samples that are kept. A step that
 * fails throws a ToolboxFailure, and no partial result is returned.
 */
#include "ChannelResponse.h"

#include "Deconvolution.h"
#include "Spectra.h"

#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "toolbox/Arrays.h"
#include "toolbox/HalfWindow.h"

namespace analysis
{

namespace
{

constexpr double directSoundLeadMs = 5;
constexpr double wavefrontMs = 1;
constexpr double noiseWindowMs = 20;
constexpr double fadeOutShare = 0.1;

/** Low, because a reflection or a room mode may well be stronger than the direct sound. */
constexpr double onsetShareOfPeak = 0.1;

/** Noise alone stays below this multiple of its RMS level. */
constexpr double noiseCrest = 7;

/** A channel 40 dB below the recording as a whole has not played. */
constexpr double quietestChannel = 0.01;

// The channel's sweeps lie one period apart. Summed in step, they keep their level in the mean
// while uncorrelated noise falls with the square root of their number: four sweeps halve it.
Samples averageSweeps(Signal recording, const SweepSequence& sequence, unsigned channel, std::size_t length)
{
    Samples sum(length);
    for (unsigned iteration = 0; iteration < sequence.stimulus.iterations; ++iteration)
    {
        const auto sweep = excerpt(recording, sequence.startOf(channel) + iteration * sequence.period(), length);
        std::ranges::transform(sum, sweep, sum.begin(), std::plus());
    }
    scale(sum, 1.0 / sequence.stimulus.iterations);
    return sum;
}

/** Where the first wavefront reaches half its height, within the first `latest` samples. */
std::size_t findDirectSound(Signal response, std::size_t latest, const SweepSequence& sequence)
{
    const auto window = std::min(response.size(), static_cast<std::size_t>(sequence.samplesIn(noiseWindowMs)));
    // The quieter end counts as noise, since the other may hold part of the response.
    const double noise = noiseCrest * std::min(rms(response.first(window)), rms(response.last(window)));
    const double peak = kavritoolbox::peakAbs(response.first(latest));
    require(peak > noise, ERR_CODE::REC2IMP_IMP_START_IDX_DETECTION_ERROR);

    // With a peak of 0.5, a noise bound of 0.02 leaves the share at 0.1, while one of 0.1 raises
    // it to 0.2. The check above keeps it below 1.
    const auto share = static_cast<float>(std::max(onsetShareOfPeak, noise / peak));
    const auto onset = kavritoolbox::firstIndexReaching(response.first(latest), share).value_or(0);
    // Only this short stretch sets the height to halve, so a stronger reflection later on cannot
    // move the result.
    const auto wavefront = excerpt(response, static_cast<std::ptrdiff_t>(onset),
                                   static_cast<std::size_t>(sequence.samplesIn(wavefrontMs)));
    return onset + kavritoolbox::firstIndexReaching(wavefront, 0.5f).value_or(0);
}

} // namespace

kavri::ChannelMeasurement measureChannel(Signal alignedRecording, const SweepSequence& sequence, unsigned channel,
                                         std::span<const kavritoolbox::targetBreakPointS> microphone)
{
    // One period on, the next sweep's response begins.
    const auto period = static_cast<std::size_t>(sequence.period());
    const auto length = static_cast<std::size_t>(sequence.samplesIn(settings::impulseResponseLengthMs.get()));
    const auto latest =
        std::min(period, static_cast<std::size_t>(sequence.samplesIn(settings::startPointSafetyMarginMs.get() +
                                                                     settings::maxInterChannelDelayMs.get())));
    // Leaves a full length after even the latest direct sound, unless the period ends first; the
    // cut below then pads with zeros. It is never less than `latest`, which findDirectSound relies
    // on.
    const auto window = std::min(period, latest + length);

    const auto recorded = averageSweeps(alignedRecording, sequence, channel, sequence.sweep.size() + window);
    // The comparison is strict, so a silent recording fails too.
    require(rms(Signal(recorded).first(sequence.sweep.size())) > quietestChannel * rms(alignedRecording),
            ERR_CODE::CHECKREC_REC_LEVEL_TOO_LOW);

    auto response = deconvolve(recorded, sequence, window);
    removeMicrophone(response, microphone, sequence.sampleRate);

    kavri::ChannelMeasurement result;
    result.sr = sequence.sampleRate;
    result.delay = static_cast<int>(findDirectSound(response, latest, sequence));
    // The start is negative when the direct sound comes early, and zeros then fill the front. At
    // 48 kHz, a delay of 100 samples gives a start of -140.
    result.impresp = excerpt(response, result.delay - sequence.samplesIn(directSoundLeadMs), length);
    check(kavritoolbox::applyHalfWindow(result.impresp, static_cast<int>(fadeOutShare * static_cast<double>(length))));

    // A level of -6 dB gives a gain of about 2.
    result.gain = static_cast<float>(std::pow(10.0, -passBandLevelDb(result.impresp, result.sr) / 20));
    scale(result.impresp, result.gain);
    result.spectrum = displaySpectrum({&result.impresp, 1}, result.sr);
    return result;
}

} // namespace analysis
