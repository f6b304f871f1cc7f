/*
 * Times the toolbox's design steps on synthetic room responses and noise. Inputs are prepared
 * before each loop, and measure then runs the step, handing over its error code. The output
 * containers live outside the loop, so later rounds write into ones that have been used before.
 */
#include "libs/toolbox/Signals.h"

#include "toolbox/FiirConversion.h"
#include "toolbox/MagnitudeDesign.h"
#include "toolbox/Resample.h"
#include "toolbox/TimeCorrection.h"
#include "toolbox/detail/RootSearch.h"

#include <benchmark/benchmark.h>

using namespace kavritoolbox;
using namespace signals;

namespace
{
struct NinePositions
{
    NinePositions()
    {
        // The spans view the arrays stored in this same object, so they hold only as long as it
        // does. A copy's spans would still point into the original.
        for (unsigned seat = 0; seat < responses.size(); ++seat)
            impulses.push_back(responses[seat] = roomResponse(seat));
    }

    std::array<Samples, 9> responses;
    std::vector<std::span<const float>> impulses;
};

// A step returns zero to go on. Any other code ends the benchmark at once under that error's name.
template <typename Step>
void measure(benchmark::State& state, Step step)
{
    for ([[maybe_unused]] const auto iteration : state)
        if (const ERR_CODE error = step())
            return state.SkipWithError(errorCodeName(error));
}

/** The length is what start truncation leaves of 200 ms: as likely as not a prime, like this one. */
void rootSearch(benchmark::State& state)
{
    const Samples response = roomResponse(0);
    ZeroList zeros;
    measure(state, [&] { return excessPhaseRoots(std::span(response).subspan(240, 9349), zeros); });
}

void timeCorrection(benchmark::State& state)
{
    const NinePositions room;
    ZeroList zeros;
    bool reverseSign = false;
    measure(state,
            [&] {
                return excessPhaseZerosForTimeCorrFilter(room.impulses, rate, {16, 0.5f, 1.6f}, zeros, reverseSign);
            });
}

void magnitudeDesign(benchmark::State& state)
{
    const NinePositions room;
    std::map<unsigned, Vector<float>> filters{{rate, {}}};
    measure(state, [&] { return designMinPhaseFilters(room.impulses, rate, flatTarget(), filters, 500); });
}

void conversion(benchmark::State& state)
{
    std::map<unsigned, Vector<float>> filters{{rate, {}}};
    // Designs the input once, untimed. The temporary positions live until the call returns, which
    // is as long as their spans are needed.
    designMinPhaseFilters(NinePositions().impulses, rate, flatTarget(), filters, 500);
    FiirFilterPtr filter;
    Vector<float> response;
    measure(state, [&] { return fir2Fiir(filters[rate], 30, 1000, rate, filter, response, rate); });
}

void driftRemovalOfTenSeconds(benchmark::State& state)
{
    const Samples recording = noise(10 * rate, 1);
    Vector<float> resampled;
    // A ratio of 0.9998 differs from 1 by 200 in a million, or 2 ms in ten seconds.
    measure(state, [&] { return resampl(recording, resampled, 10 * rate, 0.9998); });
}
} // namespace

BENCHMARK(rootSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(timeCorrection)->Unit(benchmark::kMillisecond);
BENCHMARK(magnitudeDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(conversion)->Unit(benchmark::kMillisecond);
BENCHMARK(driftRemovalOfTenSeconds)->Unit(benchmark::kMillisecond);
