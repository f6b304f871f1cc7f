#pragma once

#include "toolbox/TargetParams.h"
#include "toolbox/Vector.h"

#include <span>
#include <vector>

/** The steps from a recording to a channel's responses. They throw ToolboxFailure. */
namespace analysis
{

using Samples = kavritoolbox::Vector<float>;
using Signal = std::span<const float>;

/** A copy of `length` samples from `start` on, with zeros wherever the signal has none. */
Samples excerpt(Signal signal, std::ptrdiff_t start, std::size_t length);

double energy(Signal signal);
double rms(Signal signal);
void scale(std::span<float> samples, double factor);

/** An impulse response at another rate, with the same frequency response. */
Samples resampleResponse(Signal response, unsigned fromRate, unsigned toRate);

} // namespace analysis
