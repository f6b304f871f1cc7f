#pragma once

#include <vector>

namespace kavri
{

/** (b0 + b1 z^-1) / (1 + a1 z^-1 + a2 z^-2) */
struct SecondOrderSection
{
    float a1 = 0, a2 = 0, b0 = 0, b1 = 0;

    bool operator==(const SecondOrderSection&) const = default;
};

/** A FIR, and parallel sections whose summed response begins where the taps end. A plain FIR has no sections. */
struct FIIRBlock
{
    std::vector<float> taps;
    std::vector<SecondOrderSection> sections;

    bool empty() const { return taps.empty() && sections.empty(); }
    bool operator==(const FIIRBlock&) const = default;
};

} // namespace kavri
