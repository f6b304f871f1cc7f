#pragma once

#include <complex>
#include <span>
#include <vector>

namespace kavri::topology
{

/** The poles of a state-space model of at most this order, fitted to the 2n Markov parameters of a response through its
    n by n Hankel matrix. There are fewer when the matrix has a lower rank. Complex ones come in conjugate pairs.

    Throws std::runtime_error when an iteration does not converge.
*/
std::vector<std::complex<double>> findModelPoles(std::span<const double> markovParameters, int order);

/** The smallest weights whose sum of columns comes closest to the target. The columns follow each other in `basis`. */
std::vector<double> solveLeastSquares(std::span<const double> basis, std::span<const double> target);

} // namespace kavri::topology
