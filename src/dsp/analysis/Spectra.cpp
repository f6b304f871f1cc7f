/*
 * Derives display curves and a pass band level from impulse responses. Spectra are averaged and
 * smoothed as power and turned into decibels last, so that deep notches do not dominate the mean.
 * The level is then read from points spaced evenly in octaves.
 */
#include "Spectra.h"

#include "core/SettingKeys.h"
#include "dsp/ToolboxFailure.h"
#include "model/files/ProjectRepairs.h"
#include "toolbox/Impulses.h"
#include "toolbox/OctaveSmoothing.h"
#include "toolbox/SampleRates.h"
#include "toolbox/Spectrum.h"

namespace analysis
{

namespace
{

constexpr double bandPointsPerOctave = 48;
constexpr float powerFloor = 1e-20f;

constexpr double audibleLowHz = 20;
constexpr double audibleHighHz = 20000;
constexpr double passBandSmoothingOctaves = 1.0 / 3;
constexpr float passBandDepthDb = 20;

} // namespace

std::vector<Signal> viewsOf(std::span<const Samples> responses)
{
    // The views borrow the samples, so the responses must outlive them.
    return {responses.begin(), responses.end()};
}

Samples meanPower(std::span<const Samples> responses, unsigned sampleRate, double octaves)
{
    const auto bins = static_cast<int>(kavri::spectrumSizeAt(sampleRate));
    auto views = viewsOf(responses);
    // A spectrum of 5 bins from zero to half the sample rate belongs to a transform of 8 samples.
    // What a response has beyond that length is left out.
    for (auto& view : views)
        view = view.first(std::min(view.size(), 2 * static_cast<std::size_t>(bins - 1)));

    Samples power;
    check(kavritoolbox::impsPowerSpectrum(views, power, bins, true));
    if (octaves > 0)
        check(kavritoolbox::octMagnSmooth(power, static_cast<float>(octaves)));
    return power;
}

Samples powerToDb(Samples power)
{
    // The floor turns a power of zero into -200 dB instead of minus infinity.
    for (float& value : power)
        value = 10 * std::log10(std::max(value, powerFloor));
    return power;
}

Samples displaySpectrum(std::span<const Samples> responses, unsigned sampleRate)
{
    return powerToDb(meanPower(responses, sampleRate, settings::displaySmoothingOctaves.get()));
}

Samples displayImpulse(std::span<const Samples> responses, unsigned sampleRate)
{
    Samples average;
    check(kavritoolbox::impAvg(viewsOf(responses), average));

    const int shown = kavritoolbox::samplesIn(static_cast<float>(settings::averageImpulseResponseLengthMs.get()),
                                              static_cast<int>(sampleRate));
    // Limited to the average's own length, so that no zeros are appended.
    return excerpt(average, 0, std::min(average.size(), static_cast<std::size_t>(shown)));
}

std::vector<float> sampleBand(Signal spectrum, unsigned sampleRate, double lowHz, double highHz)
{
    // The first bin is 0 Hz and the last is half the sample rate, hence one less than the size.
    const double binsPerHz = static_cast<double>(spectrum.size() - 1) / (sampleRate / 2.0);
    // From 20 Hz to 20 kHz is 9.97 octaves, so 478 steps and 479 values. Low frequencies may read
    // the same bin repeatedly, which gives each octave equal weight.
    const int steps = static_cast<int>(bandPointsPerOctave * std::log2(highHz / lowHz));

    std::vector<float> values;
    for (int step = 0; step <= steps; ++step)
    {
        const auto bin =
            static_cast<std::size_t>(std::lround(lowHz * std::exp2(step / bandPointsPerOctave) * binsPerHz));
        values.push_back(spectrum[std::min(bin, spectrum.size() - 1)]);
    }
    return values;
}

double mean(Signal values)
{
    // The values must not be empty, or this divides zero by zero.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double passBandLevelDb(const Samples& response, unsigned sampleRate)
{
    const auto spectrum = powerToDb(meanPower({&response, 1}, sampleRate, passBandSmoothingOctaves));
    auto levels = sampleBand(spectrum, sampleRate, audibleLowHz, audibleHighHz);
    // Levels more than 20 dB below the loudest are dropped, so the range a loudspeaker cannot
    // reproduce does not pull the mean down. The limit is fixed before anything is erased, and the
    // loudest value itself remains, so the mean has something to work on.
    std::erase_if(levels,
                  [lowest = std::ranges::max(levels) - passBandDepthDb](float level) { return level < lowest; });
    return mean(levels);
}

} // namespace analysis
