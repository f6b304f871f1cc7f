/*
 * Estimates the lowest and highest frequency that a loudspeaker reproduces from its level
 * spectrum. A logarithmic copy of the spectrum decides where the search begins, and the original
 * linear bins are then searched for the edges. Shoulders are found first, and the edges are sought
 * outwards of them. The thresholds are absolute, so the levels must be scaled to make the pass
 * band rise above 0 dB. The result is finally forced into a plausible range.
 */
#include "toolbox/detail/SpectrumEndPoints.h"

#include "toolbox/detail/FrequencyGrid.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace kavritoolbox
{
namespace
{
constexpr float lowestSearchedHz = 15;
constexpr int hertzOfRatePerGridPoint = 20;
constexpr double minValleyDepthDb = 20;

constexpr float passBandDb = 0;
constexpr float shoulderDb = -6;
constexpr float edgeDb = -12;

constexpr FrequencyRange widestRange{12, 19900};
constexpr float maxHighHz = 19999;
constexpr float minWidthHz = 20;

struct Valley
{
    int centre = 0;
    double meanDb = std::numeric_limits<double>::infinity();
};

/** The quietest octave that is centred between two points of a logarithmic grid. */
Valley findValley(std::span<const double> levelsDb, int from, int to, int pointsPerOctave)
{
    // Windows start half an octave below their centre, so the bounds are shifted by that much and
    // kept within the grid. If no window fits, the mean stays infinite and the valley never counts
    // as deep.
    const int first = static_cast<int>(std::max(0.0, from - 0.5 * pointsPerOctave));
    const int end =
        std::min(static_cast<int>(to - 0.5 * pointsPerOctave), static_cast<int>(levelsDb.size()) - pointsPerOctave + 1);
    Valley valley;
    for (int start = first; start < end; start += 2)
    {
        const auto octave = levelsDb.subspan(start, pointsPerOctave);
        const double meanDb = std::accumulate(octave.begin(), octave.end(), 0.0) / pointsPerOctave;
        // Of equally quiet octaves the lowest wins.
        if (meanDb < valley.meanDb)
            valley = {start + pointsPerOctave / 2, meanDb};
    }
    return valley;
}

/** Rumble below a deep valley is not the loudspeaker, so the search for its low end begins in that valley. */
int findSearchStart(std::span<const float> levelsDb, int sampleRate)
{
    const double nyquistHz = 0.5 * sampleRate;
    // At 44100 Hz this makes 2205 points over 14.4 octaves, which is 152 whole points per octave
    // below.
    const auto grid = logGrid(sampleRate / hertzOfRatePerGridPoint, 1, nyquistHz);
    const auto onGrid = sampleSpectrum(levelsDb, sampleRate, grid);

    const auto lowest = static_cast<int>(nearestIndex(grid, lowestSearchedHz));
    // Louder levels below 15 Hz are ignored, or rumble could pass for the peak.
    const auto peak = static_cast<int>(std::max_element(onGrid.begin() + lowest, onGrid.end()) - onGrid.begin());
    const Valley valley = findValley(onGrid, lowest, peak, static_cast<int>(grid.size() / std::log2(nyquistHz)));

    const bool isDeep = onGrid[peak] - valley.meanDb > minValleyDepthDb;
    const double startHz = isDeep ? std::max<double>(grid[valley.centre], lowestSearchedHz) : lowestSearchedHz;
    // Back to a linear bin: 15 Hz of 24000 Hz with 4097 levels is 2.56, so bin 3.
    return static_cast<int>(std::lround(startHz / nyquistHz * (levelsDb.size() - 1)));
}

template <typename Test>
int searchUp(std::span<const float> levelsDb, int first, int last, Test test, int fallback)
{
    // An empty range, with last below first, yields the fallback. The callers rely on this when
    // two of their points coincide.
    for (int bin = first; bin <= last; ++bin)
        if (test(levelsDb[bin]))
            return bin;
    return fallback;
}

template <typename Test>
int searchDown(std::span<const float> levelsDb, int first, int last, Test test, int fallback)
{
    for (int bin = first; bin >= last; --bin)
        if (test(levelsDb[bin]))
            return bin;
    return fallback;
}

FrequencyRange madePlausible(FrequencyRange range)
{
    // A spectrum that stays loud up to 24000 Hz ends at 19900 Hz, whereas an edge at 19950 Hz is
    // kept.
    if (range.highHz > maxHighHz)
        range.highHz = widestRange.highHz;
    range.lowHz = std::max(range.lowHz, widestRange.lowHz);
    // Also catches ends in the wrong order, whose width is negative.
    return range.highHz - range.lowHz < minWidthHz ? widestRange : range;
}
} // namespace

FrequencyRange findSpectrumEndPoints(std::span<const float> levelsDb, int sampleRate)
{
    const auto above = [](float thresholdDb) { return [=](float db) { return db > thresholdDb; }; };
    const auto below = [](float thresholdDb) { return [=](float db) { return db < thresholdDb; }; };

    const int last = static_cast<int>(levelsDb.size()) - 1;
    const int start = findSearchStart(levelsDb, sampleRate);
    // When nothing exceeds 0 dB this is the start itself, which leaves the next search empty and
    // puts the low shoulder there too.
    const int passBand = searchUp(levelsDb, start, last, above(passBandDb), start);
    const int lowShoulder = searchUp(levelsDb, start, passBand - 1, above(shoulderDb), start);
    // Searching down from the top keeps a notch inside the pass band from being taken for its
    // upper end.
    const int highShoulder = searchDown(levelsDb, last, lowShoulder + 1, above(shoulderDb), last);
    // Walks down from the shoulder to the first bin under -12 dB, so that rumble further down
    // cannot extend the range. Without such a bin the range begins at the search start.
    const int lowEdge = searchDown(levelsDb, lowShoulder - 1, start + 1, below(edgeDb), start);
    const int highEdge = searchDown(levelsDb, last, highShoulder + 2, above(edgeDb), last);

    const auto hertzAt = [=](int bin) { return static_cast<float>(bin) / last * (0.5f * sampleRate); };
    return madePlausible({hertzAt(lowEdge), hertzAt(highEdge)});
}
} // namespace kavritoolbox
