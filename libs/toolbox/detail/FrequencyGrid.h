#pragma once

#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** The frequencies of a spectrum's bins, from 0 Hz to half the rate. Like the others, it throws std::bad_alloc. */
Vector<double> linearGrid(std::size_t binCount, int sampleRate);

/** Frequencies in equal ratios, with both ends exact. */
Vector<double> logGrid(std::size_t pointCount, double firstHz, double lastHz);

/** A spectrum's values at other frequencies, by shape-preserving interpolation. */
Vector<double> sampleSpectrum(std::span<const float> spectrum, int sampleRate, std::span<const double> frequencies);

/** The point of a rising grid that is closest to a frequency; the higher one when two are. */
std::size_t nearestIndex(std::span<const double> grid, double hz);
} // namespace kavritoolbox
