/*
 * Times three steps on one synthetic channel: rendering it to a full-rate FIR, splitting that FIR
 * for two rates, and converting it with FIR2FIIR. All three rest on renderChannel. The last two
 * call it once at 48000 Hz before their loops, so that only the split or the conversion is timed.
 */
#include "filter_sets/FilterSetsImpl.h"
#include "filter_sets/conversion/FIR2FIIR.h"
#include "filter_sets/dual_rate/Split.h"

#include <benchmark/benchmark.h>

namespace
{

/** One channel of the size that a design has: 2000 taps and 30 resonances in the bass, at 96 kHz. */
std::vector<float> renderChannel(int sampleRate)
{
    const std::vector<float> taps(2000, 0.001f);
    std::vector<kavri::SecondOrderSection> sections;
    // Each section is a pole pair of radius 0.9995. The angles run from 0.002 to about 0.032 rad,
    // which at 96 kHz is about 31 to 485 Hz.
    for (float angle = 0.002f; sections.size() < 30; angle *= 1.1f)
        sections.push_back({-2 * 0.9995f * std::cos(angle), 0.9995f * 0.9995f, 1e-5f, 0});

    FilterSetsImpl set(false, "", "", nullptr);
    set.appendFilter({"", 0, 0});
    set.addCoefficients(0, {96000, false, taps, sections});
    return set.getFullRateFIR(sampleRate, 0);
}

void render(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(renderChannel(static_cast<int>(state.range())));
}

void splitDualRate(benchmark::State& state)
{
    const auto fir = renderChannel(48000);
    for (auto _ : state)
        benchmark::DoNotOptimize(kavri::topology::splitDualRateFIR(fir, 1024, 1024, 1));
}

void convertToFiir(benchmark::State& state)
{
    const auto fir = renderChannel(48000);
    for (auto _ : state)
        benchmark::DoNotOptimize(kavri::topology::FIR2FIIR(fir, 1000, 30, 48000));
}

} // namespace

BENCHMARK(render)->Arg(96000)->Arg(44100)->Unit(benchmark::kMillisecond);
BENCHMARK(splitDualRate)->Unit(benchmark::kMillisecond);
BENCHMARK(convertToFiir)->Unit(benchmark::kMillisecond);
