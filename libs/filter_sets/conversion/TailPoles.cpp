/*
 * Warps the tail through a chain of all-pass filters, has poles fitted to the warped response and
 * maps them back to the plain frequency axis. The same lambda must serve both ways, or the poles
 * land at wrong frequencies. The tail must hold at least one sample, as its first is read
 * unchecked.
 */
#include "filter_sets/conversion/TailPoles.h"

#include "filter_sets/conversion/LinearAlgebra.h"

namespace kavri::topology
{
namespace
{

constexpr std::size_t warpedLength = 1025;
constexpr std::size_t hankelSize = 511;
constexpr double minPoleRadius = 1e-6;

/** 0.9 at 44.1 kHz, and at other rates what puts the turning point of the warping at the same frequency. */
double warpingCoefficient(double sampleRate)
{
    return std::cos(44100 / sampleRate * std::acos(0.9));
}

/** The response with every unit delay replaced by the all-pass (lambda + z^-1) / (1 + lambda z^-1). */
std::vector<double> warp(std::span<const double> tail, double lambda)
{
    std::vector<double> warped(warpedLength);
    std::vector<double> allPassPower(warpedLength);
    allPassPower.front() = 1;
    warped.front() = tail.front();

    // Changes sign with each tail sample and keeps the decaying all-pass states out of the slow
    // denormal range.
    double denormalGuard = 1e-20;
    for (const double sample : tail.subspan(1))
    {
        double state = 0;
        for (std::size_t i = 0; i < warpedLength; ++i)
        {
            const double next = (allPassPower[i] + denormalGuard) - lambda * state;
            allPassPower[i] = lambda * next + state;
            state = next;
            warped[i] += sample * allPassPower[i];
        }
        denormalGuard = -denormalGuard;
    }
    return warped;
}

void keepIfUseful(std::complex<double> pole, TailPoles& poles)
{
    const double radius = std::abs(pole);
    // Written as a negation so that a NaN radius is dropped too.
    if (!(radius > minPoleRadius && radius < 1))
        return;

    if (radius > maxPoleRadius)
        pole *= maxPoleRadius / radius;

    // A pole with a negative imaginary part is dropped, because its kept conjugate stands for
    // both.
    if (pole.imag() == 0)
        poles.real.push_back(pole.real());
    else if (pole.imag() > 0)
        poles.complex.push_back(pole);
}

} // namespace

TailPoles findTailPoles(std::span<const double> tail, int order, double sampleRate)
{
    const double lambda = warpingCoefficient(sampleRate);
    const auto warped = warp(tail, lambda);

    TailPoles poles;
    // Leaves out the first warped sample, the direct term. With lambda 0.9, a warped pole at 0.5
    // returns to 1.4 / 1.45, about 0.966.
    for (const auto warpedPole : findModelPoles(std::span(warped).subspan(1, 2 * hankelSize), order))
        keepIfUseful((warpedPole + lambda) / (1.0 + lambda * warpedPole), poles);
    return poles;
}

} // namespace kavri::topology
