#pragma once

#include "toolbox/ErrorCode.h"

#include <complex>
#include <span>
#include <vector>

namespace kavritoolbox
{
/** A response as a sum of decaying modes, residue * pole^n each, and a direct term at n = 0. */
struct TailModel
{
    /** No pole comes closer to the unit circle, which leaves room for rounding the coefficients. */
    static constexpr double maxPoleRadius = 0.9999;

    template <typename Number>
    struct Mode
    {
        Number pole{}, residue{};
    };

    std::vector<Mode<std::complex<double>>> conjugatePairs; ///< The upper one of each pair
    std::vector<Mode<double>> realModes;
    double directTerm = 0;
};

/** Finds at most maxOrder stable poles of the tail, by a subspace method on a warped copy. @throws std::bad_alloc */
ERR_CODE findPoles(std::span<const float> tail, int sampleRate, int maxOrder, TailModel& model);

/** Sets the residues and the direct term that match the tail best. @throws std::bad_alloc */
ERR_CODE fitResidues(std::span<const float> tail, TailModel& model);
} // namespace kavritoolbox
