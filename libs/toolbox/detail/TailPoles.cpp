/*
 * Estimates the poles of a decaying tail. The tail is warped and laid out as a Hankel matrix,
 * whose strongest eigenvectors span the subspace in which the modes live. Projecting the same
 * matrix, taken one sample later, onto that subspace gives a small matrix whose eigenvalues are
 * the warped poles. These are unwarped, sorted into pairs and real modes, and finally scaled
 * inside the unit circle. Residues are left at zero here.
 */
#include "toolbox/detail/TailModel.h"

#include "toolbox/detail/LinearAlgebra.h"
#include "toolbox/detail/Warping.h"

#include <cstdio>
#include <functional>
#include <numeric>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t warpedLength = 1536;
// The largest size that fits: the matrix spans 2 * 767 - 1 = 1533 samples, and the shifted one
// starts at sample 2, so it reads up to index 1534 of 1536. Change both constants together.
constexpr int hankelSize = 767;
constexpr int keptPercent = 99;
constexpr double negligiblePoleRadius = 1e-6;

Matrix hankelMatrix(std::span<const double> samples)
{
    Matrix hankel(hankelSize, hankelSize);
    // Column c holds samples c to c + 766, so the element in row r is sample r + c.
    for (int column = 0; column < hankelSize; ++column)
        std::ranges::copy(samples.subspan(column, hankelSize), hankel.column(column).begin());
    return hankel;
}

/** The indices of the eigenvalues that the model keeps, strongest first. Their magnitudes are the singular values. */
std::vector<int> selectDominant(std::span<const double> values, int maxOrder)
{
    const auto strength = [=](int index) { return std::abs(values[index]); };
    std::vector<int> indices(values.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::ranges::stable_sort(indices, std::greater(), strength);

    const double total = std::transform_reduce(indices.begin(), indices.end(), 0.0, std::plus(), strength);
    const int limit = std::min(maxOrder, hankelSize);
    int order = 0;
    // The value that crosses the threshold is not counted. Magnitudes 90, 8, 1.5 and 0.5 sum to
    // 90, 98, then 99.5 of 100, so the loop stops with an order of 2.
    for (double sum = 0; order < limit; ++order)
    {
        sum += strength(indices[order]);
        if (sum > keptPercent / 100.0 * total)
        {
            std::printf("%d percent is reached at Singular value %d of %d\n", keptPercent, order, hankelSize);
            break;
        }
    }
    // When the first value alone exceeds the share, order is still 0, yet one mode has to remain.
    indices.resize(std::max(order, 1));
    return indices;
}

/** What one step in time does within the dominant subspace. Its eigenvalues are the poles. */
Matrix transitionMatrix(Matrix& eigenvectors, std::span<const double> values, std::span<const int> dominant,
                        const Matrix& shiftedHankel)
{
    Matrix basis(hankelSize, static_cast<int>(dominant.size()));
    for (int i = 0; i < basis.columns; ++i)
        std::ranges::copy(eigenvectors.column(dominant[i]), basis.column(i).begin());

    Matrix transition = multiplyTransposed(basis, multiply(shiftedHankel, basis));
    // Dividing by the signed eigenvalue, not its magnitude, undoes the scaling that the Hankel
    // matrix brings in. For a single mode with pole 0.5 the shifted matrix is 0.5 times the first,
    // so the projection is 0.5 * value and the quotient is 0.5.
    for (int i = 0; i < transition.columns; ++i)
        for (double& element : transition.column(i))
            element /= values[dominant[i]];
    return transition;
}

// Keeps one pole of each conjugate pair, the one with the positive imaginary part. A real pole at
// 1.02 is dropped, whereas a complex one of that radius stays and is pulled in by
// scaleIntoStability.
void addPole(TailModel& model, std::complex<double> pole)
{
    // Such a mode has died out by n = 1, and the direct term already covers n = 0.
    if (std::abs(pole) <= negligiblePoleRadius)
        return;

    if (pole.imag() > 0)
        model.conjugatePairs.push_back({.pole = pole});
    else if (pole.imag() == 0 && std::abs(pole) < 1)
        model.realModes.push_back({.pole = pole.real()});
}

// One factor for all poles keeps their angles and relative radii. A largest radius of 1.02 gives a
// factor of about 0.980, which moves a pole at 0.5 to 0.490. The factor is capped at 1, so poles
// are never pushed outwards. A largest radius of 0 means that addPole kept nothing.
ERR_CODE scaleIntoStability(TailModel& model)
{
    double largest = 0;
    for (const auto& mode : model.conjugatePairs)
        largest = std::max(largest, std::abs(mode.pole));
    for (const auto& mode : model.realModes)
        largest = std::max(largest, std::abs(mode.pole));
    if (largest == 0)
        return FIR2FIIR_POLE_SCALING_FAILED;

    const double scale = std::min(1.0, TailModel::maxPoleRadius / largest);
    for (auto& mode : model.conjugatePairs)
        mode.pole *= scale;
    for (auto& mode : model.realModes)
        mode.pole *= scale;
    return OK;
}
} // namespace

// Poles are appended, so the model should come in empty.
ERR_CODE findPoles(std::span<const float> tail, int sampleRate, int maxOrder, TailModel& model)
{
    const double lambda = warpingFactor(sampleRate);
    const auto warped = warpImpulseResponse(tail, lambda, warpedLength);

    // A Hankel matrix is symmetric, so its eigen-decomposition is its singular-value decomposition, and much faster.
    Matrix eigenvectors = hankelMatrix(std::span(warped).subspan(1));
    const auto values = diagonalise(eigenvectors);
    if (!values)
        return FIR2FIIR_SVD_FAILED_ERR;

    // Starting one sample later makes each element the successor in time of its counterpart.
    // Sample 0 stays out of both matrices, since it also contains the direct term.
    const Matrix shiftedHankel = hankelMatrix(std::span(warped).subspan(2));
    const auto warpedPoles =
        eigenvalues(transitionMatrix(eigenvectors, *values, selectDominant(*values, maxOrder), shiftedHankel));
    if (!warpedPoles)
        return FIR2FIIR_EIGENVALUES_FAILED;

    for (const auto pole : *warpedPoles)
        addPole(model, unwarpPole(pole, lambda));
    return scaleIntoStability(model);
}
} // namespace kavritoolbox
