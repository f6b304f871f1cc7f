/*
 * Provides the matrix work for modelling a decaying response. findModelPoles arranges the response
 * in a Hankel matrix, keeps its strongest directions, and reads the poles from how those
 * directions change when the response moves on by one sample. solveLeastSquares is independent of
 * it and finds weights for given columns.
 */
#include "filter_sets/conversion/LinearAlgebra.h"

#include <Eigen/Eigenvalues>
#include <Eigen/SVD>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kavri::topology
{
namespace
{

using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

// Entry (row, column) is values[row + column], so 2 * size - 1 values are needed. {1, 2, 3} with
// size 2 gives the rows 1 2 and 2 3.
MatrixXd hankelMatrix(std::span<const double> values, Index size)
{
    MatrixXd matrix(size, size);
    for (Index column = 0; column < size; ++column)
        std::copy_n(values.begin() + column, size, matrix.col(column).data());
    return matrix;
}

void requireConvergence(Eigen::ComputationInfo info)
{
    if (info != Eigen::Success)
        throw std::runtime_error("the model of the tail does not converge");
}

/** The indices of the values of the largest magnitude, without those that are zero but for rounding. */
std::vector<Index> findStrongest(const VectorXd& values, std::size_t count)
{
    const double noise =
        values.cwiseAbs().maxCoeff() * static_cast<double>(values.size()) * std::numeric_limits<double>::epsilon();

    std::vector<Index> indices(values.size());
    std::iota(indices.begin(), indices.end(), 0);
    // With a response of zeros the limit is 0 as well, and <= still removes everything. What
    // remains can be divided by.
    std::erase_if(indices, [&](Index i) { return std::abs(values[i]) <= noise; });
    // Eigenvalues may be negative; their magnitudes are the singular values that rank the
    // directions.
    std::ranges::sort(indices, std::greater{}, [&](Index i) { return std::abs(values[i]); });
    indices.resize(std::min(indices.size(), count));
    return indices;
}

} // namespace

std::vector<std::complex<double>> findModelPoles(std::span<const double> markovParameters, int order)
{
    // At least two parameters are required. Of an odd number, the last is not used.
    const Index size = std::ssize(markovParameters) / 2;

    // A square Hankel matrix is symmetric, so its eigenpairs are its singular triplets, up to signs that cancel below.
    const Eigen::SelfAdjointEigenSolver<MatrixXd> hankel(hankelMatrix(markovParameters, size));
    requireConvergence(hankel.info());

    const auto kept = findStrongest(hankel.eigenvalues(), order);
    if (kept.empty())
        return {};

    const MatrixXd directions = hankel.eigenvectors()(Eigen::all, kept);
    // The same matrix one sample later, which uses the last of the 2n parameters.
    const MatrixXd shifted = hankelMatrix(markovParameters.subspan(1), size) * directions;
    MatrixXd system = directions.transpose() * shifted;
    // For 1, 0.5, 0.25, 0.125 the one eigenvalue kept is 1.25. The projection of the shifted
    // matrix is 0.625, and 0.625 / 1.25 = 0.5 is the pole.
    for (Index column = 0; column < system.cols(); ++column)
        system.col(column) /= hankel.eigenvalues()[kept[column]];

    // The poles are the eigenvalues, so the eigenvectors are not computed.
    const Eigen::EigenSolver<MatrixXd> modes(system, false);
    requireConvergence(modes.info());
    return {modes.eigenvalues().begin(), modes.eigenvalues().end()};
}

std::vector<double> solveLeastSquares(std::span<const double> basis, std::span<const double> target)
{
    const Index rows = std::ssize(target);
    // The target's length gives the rows and must not be 0; 6 basis values for a target of 3 make
    // 2 columns. The SVD also copes with columns that depend on each other.
    const Eigen::JacobiSVD<MatrixXd> svd(MatrixXd::Map(basis.data(), rows, std::ssize(basis) / rows),
                                         Eigen::ComputeThinU | Eigen::ComputeThinV);
    const VectorXd weights = svd.solve(VectorXd::Map(target.data(), rows));
    return {weights.begin(), weights.end()};
}

} // namespace kavri::topology
