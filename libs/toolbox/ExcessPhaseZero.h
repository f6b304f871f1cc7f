#pragma once

#include <vector>

namespace kavritoolbox
{
/** A zero outside the unit circle. An angle strictly between 0 and 1 stands for the conjugate pair. */
struct cplxZeroPolarForm
{
    double normAngle = 0; ///< The angle over pi: 0 is 0 Hz and 1 the Nyquist frequency.
    double radius = 0;

    bool operator==(const cplxZeroPolarForm&) const = default;
};

using ZeroList = std::vector<cplxZeroPolarForm>;
} // namespace kavritoolbox
