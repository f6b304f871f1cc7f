#include "toolbox/detail/TailModel.h"

#include "toolbox/detail/FlushDenormals.h"
#include "toolbox/detail/LinearAlgebra.h"

namespace kavritoolbox
{
namespace
{
/** A pair adds 2 Re(residue * pole^n), which is linear in the residue's two parts: the complex fit is a real one. */
void fillPair(std::complex<double> pole, std::span<double> forRealPart, std::span<double> forImaginaryPart)
{
    std::complex<double> power = 1;
    for (std::size_t n = 0; n < forRealPart.size(); ++n, power *= pole)
    {
        forRealPart[n] = 2 * power.real();
        forImaginaryPart[n] = -2 * power.imag();
    }
}

void fillReal(double pole, std::span<double> column)
{
    double power = 1;
    for (double& element : column)
        element = std::exchange(power, power * pole);
}

/** One column for each unknown: two per pair, one per real mode, and the direct term. */
Matrix basisOf(const TailModel& model, int length)
{
    Matrix basis(length, static_cast<int>(2 * model.conjugatePairs.size() + model.realModes.size() + 1));
    int next = 0;
    for (const auto& mode : model.conjugatePairs)
    {
        fillPair(mode.pole, basis.column(next), basis.column(next + 1));
        next += 2;
    }
    for (const auto& mode : model.realModes)
        fillReal(mode.pole, basis.column(next++));

    basis.column(next)[0] = 1;
    return basis;
}
} // namespace

ERR_CODE fitResidues(std::span<const float> tail, TailModel& model)
{
    const FlushDenormals flushDenormals;
    Vector<double> wanted(tail.size());
    std::ranges::copy(tail, wanted.begin());

    const auto weights = solveLeastSquares(basisOf(model, static_cast<int>(tail.size())), std::move(wanted));
    if (!weights)
        return FIR2FIIR_LEAST_SQUARES_SOLVER_FAILED;

    const double* next = weights->begin();
    for (auto& mode : model.conjugatePairs)
    {
        mode.residue = {next[0], next[1]};
        next += 2;
    }
    for (auto& mode : model.realModes)
        mode.residue = *next++;

    model.directTerm = *next;
    return OK;
}
} // namespace kavritoolbox
