#include "Deconvolution.h"

#include "dsp/ToolboxFailure.h"
#include "toolbox/FftFilter.h"
#include "toolbox/FftSize.h"
#include "toolbox/MinimumPhase.h"
#include "toolbox/Pchip.h"
#include "toolbox/RealFft.h"

namespace analysis
{

namespace
{

// What is added to the sweep's power before dividing by it, as a share of the power that it should have there.
constexpr double regularisationInBand = 1e-5;
constexpr double regularisationOutside = 3e-2;

/** The power of an exponential sweep falls as 1/f. This is the constant of that law. */
double powerTimesHz(const SweepSequence& sequence)
{
    const auto& stimulus = sequence.stimulus;
    return energy(sequence.sweep) * sequence.sampleRate / (2 * std::log(stimulus.end / stimulus.start));
}

/** The microphone's gain in dB at each whole hertz. It stays level beyond its first and its last point. */
kavritoolbox::Vector<double> microphoneGains(std::span<const kavritoolbox::targetBreakPointS> calibration,
                                             std::size_t bins)
{
    std::vector<double> octaves, gains;
    for (const auto& point : calibration)
    {
        const double octave = std::log2(point.freq);
        if (std::isfinite(octave) && std::isfinite(point.gain) && (octaves.empty() || octave > octaves.back()))
        {
            octaves.push_back(octave);
            gains.push_back(point.gain);
        }
    }
    require(octaves.size() >= 2, ERR_CODE::REC2IMP_INVALID_INPUT);

    std::vector<double> wanted(bins);
    for (std::size_t hz = 0; hz < bins; ++hz)
        wanted[hz] = std::clamp(std::log2(static_cast<double>(hz)), octaves.front(), octaves.back());
    return kavritoolbox::interpolatePchip(octaves, gains, wanted);
}

} // namespace

Samples deconvolve(Signal recorded, const SweepSequence& sequence, std::size_t length)
{
    // Distortion products come out ahead of the response, and must not wrap round into it.
    const auto size = std::max(recorded.size(), sequence.sweep.size() + length) + sequence.sampleRate / 2;
    kavritoolbox::RealFft fft(static_cast<std::size_t>(kavritoolbox::nextFastFftSize(static_cast<int>(size))));

    const auto played = fft.forward(sequence.sweep);
    const std::vector<std::complex<double>> sweep(played.begin(), played.end());
    const auto spectrum = fft.forward(recorded);

    const auto& stimulus = sequence.stimulus;
    const double hzPerBin = sequence.sampleRate / static_cast<double>(fft.size());
    const double law = powerTimesHz(sequence);
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin)
    {
        const double hz = hzPerBin * static_cast<double>(bin);
        const bool inBand = hz >= stimulus.start && hz <= stimulus.end - stimulus.fadeOutWinStartHzFromEnd;
        const double floor = (inBand ? regularisationInBand : regularisationOutside) * law /
                             std::clamp(hz, stimulus.start, stimulus.end);
        spectrum[bin] *= std::complex<float>(std::conj(sweep[bin]) / (std::norm(sweep[bin]) + floor));
    }
    return Samples(Signal(fft.inverse().first(length)));
}

void removeMicrophone(std::span<float> response, std::span<const kavritoolbox::targetBreakPointS> calibration,
                      unsigned sampleRate)
{
    if (calibration.empty())
        return;

    Samples inverse(sampleRate / 2 + 1);
    std::ranges::transform(microphoneGains(calibration, inverse.size()), inverse.begin(),
                           [](double gainDb) { return static_cast<float>(std::pow(10.0, -gainDb / 20)); });

    Samples correction;
    check(kavritoolbox::magn2MinPhase(inverse, correction, static_cast<int>(sampleRate / 2)));
    check(kavritoolbox::fftFiltInPlace(response, correction));
}

} // namespace analysis
