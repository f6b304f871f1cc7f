/*
 * Computes one shared table of a windowed sinc for band-limited interpolation. It is filled
 * completely in the constructor, and the static local makes the first use safe from several
 * threads.
 */
#include "toolbox/detail/SincTable.h"

#include <cmath>
#include <numbers>

namespace kavritoolbox
{
namespace
{
constexpr double cutOffShareOfNyquist = 0.9524;
constexpr double kaiserBeta = 6;

/** The modified Bessel function of order zero, by its power series. */
double besselI0(double x)
{
    constexpr double negligibleShare = 1e-21;
    double sum = 1, term = 1;
    for (int k = 1; term >= negligibleShare * sum; ++k)
    {
        term *= x * x / (4.0 * k * k);
        sum += term;
    }
    return sum;
}
} // namespace

const SincTable& SincTable::shared()
{
    static const SincTable table;
    return table;
}

SincTable::SincTable() : coefficients(length)
{
    const double windowPeak = besselI0(kaiserBeta);
    // The limit of the sinc at zero, where the formula below would divide by zero.
    coefficients[slotOf(0)] = static_cast<float>(cutOffShareOfNyquist);
    for (unsigned position = 1; position < length; ++position)
    {
        const double angle = std::numbers::pi * position / phaseCount;
        // Reaches exactly 1 at the last position, so the square root never gets a negative
        // argument.
        const double towardsEdge = static_cast<double>(position) / (length - 1);
        const double window = besselI0(kaiserBeta * std::sqrt(1 - towardsEdge * towardsEdge)) / windowPeak;
        // Position 4097 is phase 1 of the second input sample and goes to slot 1 * 35 + 1 = 36.
        coefficients[slotOf(position)] = static_cast<float>(std::sin(cutOffShareOfNyquist * angle) / angle * window);
    }
}
} // namespace kavritoolbox
