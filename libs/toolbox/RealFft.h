#pragma once

#include "toolbox/FftPlan.h"
#include "toolbox/Vector.h"

#include <optional>

namespace kavritoolbox
{
/** Transforms of one size between a real signal and its spectrum, with the buffers for both.
    Its operations throw std::bad_alloc and FftSetupError. */
class RealFft
{
public:
    using Bins = std::span<std::complex<float>>;

    explicit RealFft(std::size_t size) : samples(size), bins(size / 2 + 1) {}

    std::size_t size() const { return samples.size(); }
    Bins spectrum() { return bins; }

    /** Fills spectrum() from a signal, which is zero-padded or cut to size() and may be what inverse() returned. */
    Bins forward(std::span<const float> signal);

    /** Consumes spectrum() and undoes forward(), scale included. The samples last until the next transform. */
    std::span<float> inverse();

private:
    Vector<float> samples;
    Vector<std::complex<float>> bins;
    std::optional<FftPlan> forwardPlan, inversePlan;
};
} // namespace kavritoolbox
