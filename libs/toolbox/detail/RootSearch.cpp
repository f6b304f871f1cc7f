/*
 * Finds zeros outside the unit circle by scanning circles of growing radius for local minima of
 * the power. A ring of three neighbouring circles moves outwards, and only its new outer circle is
 * evaluated at each step. A point counts when all eight neighbours lie clearly above it. The
 * minima arrive circle by circle and are sorted by angle at the end.
 */
#include "toolbox/detail/RootSearch.h"

#include "toolbox/detail/CircleSpectrum.h"

#include <cmath>
#include <numbers>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t anglesPerSample = 8;
constexpr float innermostStepsPerSample = 512;
constexpr double radiusExponent = 1.04;
constexpr double outermostRadius = 6;

/** Where the magnitude is level, as for a bare impulse, rounding alone would make a minimum of every ninth point. */
constexpr double roundingMargin = 1 + 1e-12;

/** The power on a circle and on its inner and outer neighbours. */
struct Ring
{
    explicit Ring(std::size_t binCount) : inner(binCount), middle(binCount), outer(binCount) {}

    void moveOutwards()
    {
        // Swapping avoids copies. Afterwards outer holds the old inner circle and must be
        // evaluated anew before any test.
        inner.swap(middle);
        middle.swap(outer);
    }

    bool hasMinimumAt(std::size_t bin) const
    {
        // The spectrum of a real signal is mirrored at both ends.
        const std::size_t left = bin > 0 ? bin - 1 : bin + 1;
        const std::size_t right = bin + 1 < middle.size() ? bin + 1 : bin - 1;
        const double level = middle[bin] * roundingMargin;
        return middle[left] > level && middle[right] > level && inner[bin] > level && outer[bin] > level &&
               inner[left] > level && inner[right] > level && outer[left] > level && outer[right] > level;
    }

    Vector<double> inner, middle, outer;
};

ERR_CODE collectMinima(const Ring& ring, double radius, ZeroList& zeros)
try
{
    const std::size_t lastBin = ring.middle.size() - 1;
    // Angles are stored as a share of pi: bin 4096 of 8192 becomes 0.5.
    for (std::size_t bin = 0; bin <= lastBin; ++bin)
        if (ring.hasMinimumAt(bin))
            zeros.push_back({static_cast<double>(bin) / lastBin, radius});
    return OK;
}
catch (const std::bad_alloc&)
{
    return EXCESSPHASEROOTS_MEM_ALLOC_ERR;
}
} // namespace

ERR_CODE excessPhaseRoots(std::span<const float> impulse, ZeroList& zeros)
try
{
    const std::size_t binCount = anglesPerSample * impulse.size() + 1;
    CircleSpectrum spectrum(impulse, binCount);
    Ring ring(binCount);

    // For 1024 samples the first step is about 0.000012. Each later step raises the radius to the
    // power 1.04, so its logarithm grows by 4 percent and some 300 circles reach radius 6.
    double radius = 1.0 + 2 * std::numbers::pi_v<float> / (innermostStepsPerSample * impulse.size());
    spectrum.evaluate(1, ring.middle);
    spectrum.evaluate(radius, ring.outer);

    zeros.clear();
    for (double scanned = 1; scanned < outermostRadius;)
    {
        // The circle to be searched is the previous outer one. The unit circle itself serves only
        // as an inner neighbour.
        scanned = std::exchange(radius, std::pow(radius, radiusExponent));
        ring.moveOutwards();
        spectrum.evaluate(radius, ring.outer);
        if (const ERR_CODE error = collectMinima(ring, scanned, zeros))
            return error;
    }

    // Being stable, the sort keeps zeros of equal angle in order of rising radius.
    std::ranges::stable_sort(zeros, {}, &cplxZeroPolarForm::normAngle);
    return OK;
}
catch (const std::bad_alloc&)
{
    return EXCESSPHASEROOTS_FFT_MEM_ALLOC_ERR;
}
catch (const FftSetupError&)
{
    return EXCESSPHASEROOTS_FFT_SETUP_ERR;
}
} // namespace kavritoolbox
