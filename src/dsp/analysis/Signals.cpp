/*
 * Stateless helpers for cutting, measuring, scaling and resampling signals, shared by the analysis
 * steps.
 */
#include "Signals.h"

#include "dsp/ToolboxFailure.h"
#include "toolbox/Resample.h"

#include <cmath>
#include <numeric>

namespace analysis
{

Samples excerpt(Signal signal, std::ptrdiff_t start, std::size_t length)
{
    Samples copy(length);
    // Both ends are clamped, so the start may be negative or past the end. From -3, a cut of 10
    // out of 5 samples puts them at 3 to 7.
    const auto first = std::clamp<std::ptrdiff_t>(start, 0, std::ssize(signal));
    const auto last = std::clamp<std::ptrdiff_t>(start + std::ssize(copy), 0, std::ssize(signal));
    if (first < last)
        std::copy(signal.begin() + first, signal.begin() + last, copy.begin() + (first - start));
    return copy;
}

double energy(Signal signal)
{
    // Summed in double, as a float total would swallow small squares in a long recording.
    return std::accumulate(signal.begin(), signal.end(), 0.0,
                           [](double sum, double sample) { return sum + sample * sample; });
}

double rms(Signal signal)
{
    return signal.empty() ? 0.0 : std::sqrt(energy(signal) / static_cast<double>(signal.size()));
}

void scale(std::span<float> samples, double factor)
{
    for (float& sample : samples)
        sample = static_cast<float>(sample * factor);
}

Samples resampleResponse(Signal response, unsigned fromRate, unsigned toRate)
{
    if (fromRate == toRate)
        return Samples(response);

    const double factor = static_cast<double>(toRate) / fromRate;
    Samples resampled;
    check(kavritoolbox::resampl(response, resampled, static_cast<int>(factor * static_cast<double>(response.size())),
                                factor));
    // From 48 to 96 kHz, twice as many samples would add up to twice the gain, so each is halved.
    scale(resampled, 1 / factor);
    return resampled;
}

} // namespace analysis
