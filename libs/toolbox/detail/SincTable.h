#pragma once

#include <vector>

namespace kavritoolbox
{
/** The right half of the resampler's Kaiser-windowed sinc, sampled phaseCount times per input sample. */
class SincTable
{
public:
    static constexpr unsigned phaseCount = 4096;
    static constexpr unsigned wingSamples = 35;
    static constexpr unsigned length = phaseCount * wingSamples;

    /** Computed on first use, and never changed. @throws std::bad_alloc */
    static const SincTable& shared();

    float operator[](unsigned position) const { return coefficients[slotOf(position)]; }

private:
    SincTable();

    /** Stored phase by phase: the coefficients of one output sample then share cache lines. */
    static unsigned slotOf(unsigned position) { return position % phaseCount * wingSamples + position / phaseCount; }

    std::vector<float> coefficients;
};
} // namespace kavritoolbox
