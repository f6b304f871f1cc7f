#pragma once

#include <span>

namespace kavritoolbox
{
/** A second-order section. It computes in double precision, which poles at a few hertz need. */
struct Biquad
{
    static Biquad lowPass(double cornerHz, double q, int sampleRate);
    static Biquad highPass(double cornerHz, double q, int sampleRate);

    /** Filters in place, from rest. */
    void apply(std::span<float> samples) const;

    /** Filters forwards and then backwards, which leaves the timing untouched. */
    void applyZeroPhase(std::span<float> samples) const;

    double b0, b1, b2, a1, a2;
};
} // namespace kavritoolbox
