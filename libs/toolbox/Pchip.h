#pragma once

#include "toolbox/InterpolationException.h"
#include "toolbox/Vector.h"

#include <span>

namespace kavritoolbox
{
/** Writes to d the derivatives of the piecewise cubic Hermite curve through (x, f) that never overshoots its data.
    @throws InterpolationException for fewer than two points, x not strictly rising, or arrays shorter than x
*/
void spline_pchip_set(std::span<const double> x, std::span<const double> f, std::span<double> d);

/** Evaluates that curve at the points xe, in any order, into fe. The outer cubics continue beyond the data.
    @throws InterpolationException as spline_pchip_set does, and when fe is shorter than xe
*/
void spline_pchip_val(std::span<const double> x, std::span<const double> f, std::span<const double> d,
                      std::span<const double> xe, std::span<double> fe);

/** Both steps in one. @throws InterpolationException, std::bad_alloc */
Vector<double> interpolatePchip(std::span<const double> x, std::span<const double> f, std::span<const double> xe);
} // namespace kavritoolbox
