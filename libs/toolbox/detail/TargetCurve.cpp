/*
 * Builds a target spectrum by redrawing part of the measured one. The measurement is resampled on
 * a logarithmic grid in dB, the user's breakpoints are snapped to that grid, and anchors at the
 * two limits tie them to the measured level. A monotone cubic through these knots overwrites the
 * levels between the outermost ones, and the rest stays as measured. The result is then
 * interpolated back to the linear bins as power.
 */
#include "toolbox/detail/TargetCurve.h"

#include "toolbox/Pchip.h"
#include "toolbox/detail/FrequencyGrid.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace kavritoolbox
{
namespace
{
constexpr double hertzOfRatePerGridPoint = 3.5;

/** A breakpoint on the logarithmic grid. It sits one point above the nearest one. */
struct Knot
{
    std::size_t position;
    double gainDb;
};

double powerToDb(double power)
{
    // The floor keeps the logarithm finite: zero power becomes about -379 dB instead of minus
    // infinity.
    return 10 * std::log10(std::max<double>(power, std::numeric_limits<float>::min()));
}

Knot anchorAt(double hz, std::span<const double> grid, std::span<const double> measuredDb)
{
    const double lastPoint = grid.size() - 1;
    // Inverts the grid's logarithmic spacing into a fractional index. On a grid of 1, 10, 100,
    // 1000 and 10000 Hz, 100 Hz gives 2. A limit outside the grid is clamped to its first or last
    // point.
    const double point = std::log(hz / grid.front()) / std::log(grid.back() / grid.front()) * lastPoint;
    return {nearestIndex(grid, hz) + 1, measuredDb[std::lround(std::clamp(point, 0.0, lastPoint))]};
}

/** Breakpoints that share a position become one, with their mean gain. */
std::vector<Knot> placeBreakpoints(std::span<const targetBreakPointS> points, std::span<const double> grid)
{
    std::vector<Knot> knots;
    int merged = 0;
    for (const auto& point : points)
    {
        const std::size_t position = nearestIndex(grid, point.freq) + 1;
        // Only the previous knot is compared, so points that share a position must be adjacent in
        // the list.
        if (knots.empty() || knots.back().position != position)
        {
            knots.push_back({position, 0});
            merged = 0;
        }
        // A running mean: gains of 2, 4 and 9 dB take the knot to 2, 3 and then 5.
        knots.back().gainDb += (point.gain - knots.back().gainDb) / ++merged;
    }
    return knots;
}

/** A breakpoint right on a limit stands in for the anchor, so the curve is the one a point just inside would give. */
void addAnchors(std::vector<Knot>& knots, Knot low, Knot high)
{
    // Runs first because it guarantees at least one knot, which the call to back() below relies
    // on.
    if (knots.empty() || knots.front().position != low.position)
        knots.insert(knots.begin(), low);
    if (knots.back().position != high.position)
        knots.push_back(high);
}

void drawCurve(std::span<const Knot> knots, std::span<double> levelsDb)
{
    Vector<double> positions(knots.size()), gains(knots.size()), slopes(knots.size());
    std::ranges::transform(knots, positions.begin(), &Knot::position);
    std::ranges::transform(knots, gains.begin(), &Knot::gainDb);
    spline_pchip_set(positions, gains, slopes);

    // The last knot's own position is excluded: knots at 3 and 7 write points 3 to 6. A last knot
    // one past the end of the grid therefore still writes within levelsDb.
    Vector<double> covered(knots.back().position - knots.front().position);
    std::iota(covered.begin(), covered.end(), positions[0]);
    spline_pchip_val(positions, gains, slopes, covered, levelsDb.subspan(knots.front().position));
}
} // namespace

Vector<float> renderTargetCurve(std::span<const float> measuredPower, const targetParamS& params, int sampleRate)
{
    const auto binGrid = linearGrid(measuredPower.size(), sampleRate);
    const auto pointCount = static_cast<std::size_t>(sampleRate / hertzOfRatePerGridPoint);
    // Starts at bin 1, since a logarithmic grid can't contain 0 Hz. That is why bin 0 is copied
    // directly below.
    const auto grid = logGrid(pointCount, binGrid[1], 0.5 * sampleRate);

    auto levelsDb = sampleSpectrum(measuredPower, sampleRate, grid);
    std::ranges::transform(levelsDb, levelsDb.begin(), powerToDb);

    auto knots = placeBreakpoints(params.tgtBreakPoints, grid);
    // The anchors read the measured levels, so this has to happen before drawCurve overwrites them
    // in place.
    addAnchors(knots, anchorAt(params.lowLimitHz, grid, levelsDb), anchorAt(params.highLimitHz, grid, levelsDb));
    drawCurve(knots, levelsDb);

    Vector<float> target(measuredPower.size());
    target[0] = measuredPower[0];
    std::ranges::transform(interpolatePchip(grid, levelsDb, std::span(binGrid).subspan(1)), target.begin() + 1,
                           [](double db) { return std::pow(10.0f, static_cast<float>(db) / 10); });
    return target;
}
} // namespace kavritoolbox
