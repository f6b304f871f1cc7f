/*
 * Builds linear and logarithmic frequency grids and moves spectra from the first kind to arbitrary
 * frequencies. Both grids need at least two points, because the step divides by one less than the
 * count.
 */
#include "toolbox/detail/FrequencyGrid.h"

#include "toolbox/Pchip.h"

#include <cmath>

namespace kavritoolbox
{
Vector<double> linearGrid(std::size_t binCount, int sampleRate)
{
    Vector<double> grid(binCount);
    for (std::size_t bin = 0; bin < binCount; ++bin)
        grid[bin] = bin * (0.5 * sampleRate) / (binCount - 1);
    return grid;
}

Vector<double> logGrid(std::size_t pointCount, double firstHz, double lastHz)
{
    Vector<double> grid(pointCount);
    const double octavesPerStep = std::log2(lastHz / firstHz) / (pointCount - 1);
    for (std::size_t point = 0; point < pointCount; ++point)
        grid[point] = firstHz * std::exp2(point * octavesPerStep);
    // Rounding in the logarithm and the power could leave the last point slightly off, even beyond
    // the range of a spectrum sampled there.
    grid[pointCount - 1] = lastHz;
    return grid;
}

Vector<double> sampleSpectrum(std::span<const float> spectrum, int sampleRate, std::span<const double> frequencies)
{
    Vector<double> values(spectrum.size());
    std::ranges::copy(spectrum, values.begin());
    return interpolatePchip(linearGrid(spectrum.size(), sampleRate), values, frequencies);
}

std::size_t nearestIndex(std::span<const double> grid, double hz)
{
    // Keeping the search off both ends gives every result a left neighbour. Frequencies outside
    // the grid therefore yield its first or last point.
    const std::size_t above = std::lower_bound(grid.begin() + 1, grid.end() - 1, hz) - grid.begin();
    return grid[above] - hz <= hz - grid[above - 1] ? above : above - 1;
}
} // namespace kavritoolbox
