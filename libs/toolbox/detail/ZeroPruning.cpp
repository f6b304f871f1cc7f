/*
 * Shortens a list of all-pass zeros, in place, until the FIR built from it is acceptable. Each
 * round builds the FIR anew. If its magnitude deviates too much, the zero with the smallest radius
 * goes; otherwise the impulses are filtered with it, and if one pre-rings too much, the zero
 * nearest to the offending frequency goes. Every round either removes a zero or ends the loop, so
 * it terminates, at the latest with an empty list.
 */
#include "toolbox/detail/ZeroPruning.h"

#include "toolbox/AllPass.h"
#include "toolbox/FftFilter.h"
#include "toolbox/FftSize.h"
#include "toolbox/SampleRates.h"
#include "toolbox/Spectrum.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kavritoolbox
{
namespace
{
constexpr double peakGuardSeconds = 0.0003;

/** The pass band is what lies within 25 dB of the largest bin. */
constexpr float passBandShareOfPeak = 0.056234132f;

/** Pre-ringing must stay 10 dB below the pass band in the bass, and 15 dB above it. */
constexpr float bassEndHz = 250;
constexpr float maxBassShare = 0.31622776f;
constexpr float maxUpperShare = 0.17782794f;

float meanOfBinsAboveXdBBelowMax(std::span<const float> magnitudes)
{
    // The comparison below is strict, so a silent spectrum has a threshold of 0, no bin passes,
    // and the mean is 0.
    const float threshold = passBandShareOfPeak * std::ranges::max(magnitudes);
    double sum = 0;
    std::size_t count = 0;
    for (const float magnitude : magnitudes)
        if (magnitude > threshold)
        {
            sum += magnitude;
            ++count;
        }
    return count > 0 ? static_cast<float>(sum / count) : 0;
}

// Filters an impulse from its direct sound on and keeps only the output ahead of the corrected
// peak, so the spectrum of what is left is pre-ringing alone. Every position is held against the
// same pass-band level, taken from the mean over all impulses.
struct PreRingingCheck
{
    /** Sets the normalised angle of the worst pre-ringing at the first position that has too much, if any has. */
    ERR_CODE run(std::span<const float> fir, std::optional<double>& offendingAngle) const
    {
        for (const auto impulse : impulses)
        {
            const auto fromDirectSound = impulse.subspan(start);
            const auto keptLength = static_cast<int>(std::min<std::ptrdiff_t>(length, std::ssize(fromDirectSound)));

            Vector<float> preRinging, magnitudes;
            // The length can be zero or negative when the filter is hardly longer than the peak
            // guard, so at least one sample is requested.
            if (const ERR_CODE error = fftFilt(fromDirectSound, fir, preRinging, std::max(keptLength, 1)))
                return error;
            if (const ERR_CODE error = imp2Spectrum(preRinging, magnitudes, binCount, false, false))
                return error;
            offendingAngle = judge(magnitudes);
            // One offender is enough: the caller removes a zero and builds a new FIR, which has to
            // be checked at all positions again.
            if (offendingAngle)
                break;
        }
        return OK;
    }

    std::optional<double> judge(std::span<const float> magnitudes) const
    {
        // Bins are taken as equal steps up to half the sample rate. At 48 kHz with 4096 bins, 250
        // Hz falls at 42.67, so the upper range begins at bin 43. Both ranges need at least one
        // bin, because both maxima are dereferenced.
        const auto bassEnd = magnitudes.begin() + std::lround(bassEndHz / (0.5 * sampleRate) * binCount);
        const auto bass = std::max_element(magnitudes.begin(), bassEnd);
        const auto upper = std::max_element(bassEnd, magnitudes.end());
        if (*bass < maxBassShare * passBandLevel && *upper < maxUpperShare * passBandLevel)
            return std::nullopt;
        // The angle is a share of half the sample rate, the unit that removeNearest expects: bin
        // 1024 of 4096 is 0.25, or 6 kHz at 48 kHz.
        return static_cast<double>((*bass > *upper ? bass : upper) - magnitudes.begin()) / binCount;
    }

    ImpulseSet impulses;
    std::size_t start;
    int length;
    int sampleRate;
    int binCount;
    float passBandLevel;
};

/** The zero closest to the unit circle rings longest, so cutting the FIR hurts it most. */
void removeLongestRinging(ZeroList& zeros)
{
    zeros.erase(std::ranges::min_element(zeros, {}, &cplxZeroPolarForm::radius));
}

void removeNearest(ZeroList& zeros, double normAngle)
{
    // The law of cosines gives the squared distance from the zero to the offending point on the
    // unit circle; the root would not change the order. For an angle of 0.25, a zero of radius 1.1
    // at 0.25 scores 0.01 and one of radius 1.01 at 0.5 about 0.59, so the first is removed.
    const auto squaredDistance = [=](const cplxZeroPolarForm& zero) {
        return zero.radius * zero.radius + 1 -
               2 * zero.radius * std::cos((normAngle - zero.normAngle) * std::numbers::pi);
    };
    zeros.erase(std::ranges::min_element(zeros, {}, squaredDistance));
}
} // namespace

int preRingingLength(float filterLengthMs, int sampleRate)
{
    // The guard is rounded up: at 48 kHz, 14.4 samples become 15.
    return samplesIn(filterLengthMs, sampleRate) - static_cast<int>(std::ceil(peakGuardSeconds * sampleRate));
}

// Needs at least one impulse, whose length sets the bin count. Zeros removed before an error stay
// removed.
ERR_CODE pruneZeros(ZeroList& zeros, ImpulseSet impulses, std::size_t start, int sampleRate,
                    const TimeCorrectionOptions& options)
{
    const int binCount = nextFastFftSize(2 * static_cast<int>(impulses[0].size()));
    Vector<float> meanMagnitudes;
    if (const ERR_CODE error = impsPowerSpectrum(impulses, meanMagnitudes, binCount, false))
        return error;

    // The mean spectrum and the check share one bin count.
    const PreRingingCheck check{impulses,   start,    preRingingLength(options.filterLengthMs, sampleRate),
                                sampleRate, binCount, meanOfBinsAboveXdBBelowMax(meanMagnitudes)};
    while (!zeros.empty())
    {
        Vector<float> fir;
        const ERR_CODE built = apZeros2Imp(zeros, fir, samplesIn(options.filterLengthMs, sampleRate), sampleRate, true,
                                           options.winLengthMs, options.magnTolDb);
        if (built == APZEROS2IMP_MAGNITUDE_DEVIATION_TOLERANCE_EXCEEDED)
        {
            removeLongestRinging(zeros);
            continue;
        }
        if (built != OK)
            return built;

        std::optional<double> offendingAngle;
        if (const ERR_CODE error = check.run(fir, offendingAngle))
            return error;
        if (!offendingAngle)
            break;
        removeNearest(zeros, *offendingAngle);
    }
    return OK;
}
} // namespace kavritoolbox
