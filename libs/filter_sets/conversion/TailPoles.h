#pragma once

#include <complex>
#include <span>
#include <vector>

namespace kavri::topology
{

inline constexpr double maxPoleRadius = 0.9999;

struct TailPoles
{
    std::vector<std::complex<double>> complex; ///< Each stands for its conjugate too.
    std::vector<double> real;
};

/** At most `order` stable poles that describe a decaying response.

    They are sought on a warped frequency axis, which spends most of them on the bass, where rooms ring longest.
*/
TailPoles findTailPoles(std::span<const double> tail, int order, double sampleRate);

} // namespace kavri::topology
