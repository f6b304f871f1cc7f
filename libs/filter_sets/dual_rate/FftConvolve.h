#pragma once

#include <span>
#include <vector>

namespace kavri::topology
{

/** The full linear convolution, a.size() + b.size() - 1 samples; empty when either input is. */
std::vector<float> fftConvolve(std::span<const float> a, std::span<const float> b);

} // namespace kavri::topology
