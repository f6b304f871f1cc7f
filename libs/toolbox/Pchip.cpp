/*
 * Interpolates with piecewise cubics in two stages that share one array of derivatives.
 * spline_pchip_set turns the slopes of neighbouring intervals into a derivative for each point,
 * and spline_pchip_val combines these with the data into one cubic per interval. Both run
 * checkData first, since the divisions and index arithmetic after it rely on at least two strictly
 * rising x. interpolatePchip chains the stages and owns the derivatives in between.
 */
#include "toolbox/Pchip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kavritoolbox
{
namespace
{
struct Interval
{
    double width;
    double slope;
};

// Needs left + 1 < x.size(). The width cannot be zero because checkData has refused equal
// neighbours.
Interval intervalAt(std::span<const double> x, std::span<const double> f, std::size_t left)
{
    const double width = x[left + 1] - x[left];
    return {width, (f[left + 1] - f[left]) / width};
}

bool haveSameSign(double a, double b)
{
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

/** The three-point formula, limited so that the outer interval stays monotone. */
double endDerivative(Interval outer, Interval inner)
{
    // With equal widths the weight is 0.5, so slopes of 1 (outer) and -5 (inner) give 1.5 + 2.5 =
    // 4, which the limit below cuts to 3. Slopes of 1 and 3 give 1.5 - 1.5 = 0.
    const double weight = outer.width / (outer.width + inner.width);
    const double derivative = (1 + weight) * outer.slope - weight * inner.slope;
    if (!haveSameSign(derivative, outer.slope))
        return 0;
    if (haveSameSign(outer.slope, -inner.slope) && std::abs(derivative) > std::abs(3 * outer.slope))
        return 3 * outer.slope;
    return derivative;
}

/** The weighted harmonic mean of the two slopes, scaled by the larger one against overflow. */
double innerDerivative(Interval left, Interval right)
{
    // Where the data turns or is flat, the derivative must be 0, or the curve would pass beyond
    // the point.
    if (!haveSameSign(left.slope, right.slope))
        return 0;

    const double width = left.width + right.width;
    // The two weights add up to 1. With equal widths both are 0.5, and slopes of 1 and 3 give 1 /
    // (0.5 / 3 + 0.5) = 1.5. Two falling slopes make the denominator, and so the result, negative.
    const double leftWeight = (width + left.width) / (3 * width);
    const double rightWeight = (width + right.width) / (3 * width);
    const double larger = std::max(std::abs(left.slope), std::abs(right.slope));
    const double smaller = std::min(std::abs(left.slope), std::abs(right.slope));
    return smaller / (leftWeight * left.slope / larger + rightWeight * right.slope / larger);
}

void checkData(const char* routine, std::span<const double> x, std::span<const double> f, std::span<const double> d)
{
    if (x.size() < 2)
        throw InterpolationException(routine, "Number of data points less than 2");
    // Written as !(a < b) so that a NaN in x is refused as well as a repeated or falling value.
    if (std::ranges::adjacent_find(x, [](double a, double b) { return !(a < b); }) != x.end())
        throw InterpolationException(routine, "X array not strictly increasing");
    if (f.size() < x.size() || d.size() < x.size())
        throw InterpolationException(routine, "Fewer values than data points");
}

/** Points mostly come in order, so the interval of the previous one is tried first. */
std::size_t findInterval(std::span<const double> x, double point, std::size_t previous)
{
    if (x[previous] <= point && point < x[previous + 1])
        return previous;
    // Leaving the first and last x out of the search keeps the result between 0 and x.size() - 2,
    // so outside points get the outer intervals. For x = 0, 1, 2, 3 the point 5 gives 2 and the
    // point -1 gives 0.
    return std::upper_bound(x.begin() + 1, x.end() - 1, point) - x.begin() - 1;
}
} // namespace

void spline_pchip_set(std::span<const double> x, std::span<const double> f, std::span<double> d)
{
    checkData("spline_pchip_set", x, f, d);

    const std::size_t last = x.size() - 1;
    // Two points make a single interval, but endDerivative needs two, so the curve becomes a
    // straight line.
    if (last == 1)
    {
        d[0] = d[1] = intervalAt(x, f, 0).slope;
        return;
    }

    d[0] = endDerivative(intervalAt(x, f, 0), intervalAt(x, f, 1));
    for (std::size_t i = 1; i < last; ++i)
        d[i] = innerDerivative(intervalAt(x, f, i - 1), intervalAt(x, f, i));
    d[last] = endDerivative(intervalAt(x, f, last - 1), intervalAt(x, f, last - 2));
}

void spline_pchip_val(std::span<const double> x, std::span<const double> f, std::span<const double> d,
                      std::span<const double> xe, std::span<double> fe)
{
    checkData("spline_pchip_val", x, f, d);
    if (fe.size() < xe.size())
        throw InterpolationException("spline_pchip_val", "Fewer results than evaluation points");
    // An empty xe is only reported on stdout, not thrown; the loop below then writes nothing.
    if (xe.empty())
        std::fputs("\nSPLINE_PCHIP_VAL - Fatal error!\n  Number of evaluation points less than 1.\n", stdout);

    std::size_t left = 0;
    for (std::size_t i = 0; i < xe.size(); ++i)
    {
        left = findInterval(x, xe[i], left);
        const auto [width, slope] = intervalAt(x, f, left);
        const double leftBend = (d[left] - slope) / width;
        const double rightBend = (d[left + 1] - slope) / width;
        // Coefficients of the cubic in powers of the offset. At offset = width the terms reduce to
        // f[left] + width * slope, which is f[left + 1], so neighbouring cubics meet.
        const double quadratic = -(2 * leftBend + rightBend);
        const double cubic = (leftBend + rightBend) / width;
        const double offset = xe[i] - x[left];
        fe[i] = f[left] + offset * (d[left] + offset * (quadratic + offset * cubic));
    }
}

Vector<double> interpolatePchip(std::span<const double> x, std::span<const double> f, std::span<const double> xe)
{
    Vector<double> derivatives(x.size());
    Vector<double> values(xe.size());
    spline_pchip_set(x, f, derivatives);
    spline_pchip_val(x, f, derivatives, xe, values);
    return values;
}
} // namespace kavritoolbox
