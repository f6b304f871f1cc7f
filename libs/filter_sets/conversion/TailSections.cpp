#include "filter_sets/conversion/TailSections.h"

#include "filter_sets/conversion/LinearAlgebra.h"

namespace kavri::topology
{
namespace
{

using Complex = std::complex<double>;

/** Appends the real part of weight * pole^m. It stops short of the denormal numbers, which would slow the solver. */
void appendMode(std::vector<double>& basis, std::size_t length, Complex pole, Complex weight)
{
    constexpr double negligibleNorm = 1e-100;
    const std::size_t start = basis.size();
    basis.resize(start + length);
    for (std::size_t m = 0; m < length && std::norm(weight) > negligibleNorm; ++m, weight *= pole)
        basis[start + m] = weight.real();
}

/** The tail is real, so conjugate poles have conjugate residues, and the fit can be made in real numbers.
    The weights are the real and imaginary part of each complex residue, the real residues, and the direct term.
*/
std::vector<double> fitWeights(std::span<const double> tail, const TailPoles& poles)
{
    std::vector<double> basis;
    for (const Complex pole : poles.complex)
    {
        appendMode(basis, tail.size(), pole, {2, 0});
        appendMode(basis, tail.size(), pole, {0, 2});
    }
    for (const double pole : poles.real)
        appendMode(basis, tail.size(), pole, 1);
    appendMode(basis, tail.size(), 0, 1);
    return solveLeastSquares(basis, tail);
}

SecondOrderSection rounded(double a1, double a2, double b0, double b1)
{
    return {static_cast<float>(a1), static_cast<float>(a2), static_cast<float>(b0), static_cast<float>(b1)};
}

/** Whether both roots of the denominator lie inside the unit circle. */
bool isStable(const SecondOrderSection& section)
{
    return section.a2 < 1 && std::abs(section.a1) < 1.0 + section.a2;
}

/** Rounding can push a pair of poles near 1 out of the unit circle; they are then pulled in a little. */
SecondOrderSection complexSection(Complex pole, Complex residue)
{
    constexpr int maxAttempts = 4;
    for (int attempt = 1;; ++attempt, pole *= maxPoleRadius)
    {
        const auto section =
            rounded(-2 * pole.real(), std::norm(pole), 2 * residue.real(), -2 * (residue * std::conj(pole)).real());
        if (isStable(section) || attempt == maxAttempts)
            return section;
    }
}

} // namespace

std::vector<SecondOrderSection> fitTailSections(std::span<const double> tail, const TailPoles& poles)
{
    const auto weights = fitWeights(tail, poles);
    const auto realResidues = std::span(weights).subspan(2 * poles.complex.size(), poles.real.size());

    std::vector<SecondOrderSection> sections;
    for (std::size_t i = 0; i < poles.complex.size(); ++i)
        sections.push_back(complexSection(poles.complex[i], {weights[2 * i], weights[2 * i + 1]}));

    for (std::size_t i = 0; i + 1 < poles.real.size(); i += 2)
    {
        const double p1 = poles.real[i], p2 = poles.real[i + 1];
        const double r1 = realResidues[i], r2 = realResidues[i + 1];
        sections.push_back(rounded(-(p1 + p2), p1 * p2, r1 + r2, -(r1 * p2 + r2 * p1)));
    }
    if (poles.real.size() % 2 == 1)
        sections.push_back(rounded(-poles.real.back(), 0, realResidues.back(), 0));

    sections.push_back(rounded(0, 0, weights.back(), 0));
    return sections;
}

} // namespace kavri::topology
