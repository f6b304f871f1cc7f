/*
 * Times the processing of one more measured position and the filter design for a whole project.
 * Both work on one shared project, which is built before either loop starts.
 */
#include "dsp/design/DesignState.h"
#include "fixtures/Projects.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr unsigned channels = 8;
constexpr unsigned positions = 9;

kavri::KavriDocument& project()
{
    // Built by the first call only. The raw pointer does not own the document, which must be kept
    // alive elsewhere.
    static auto* const document = test::measuredProject(channels, positions, {44100, 48000, 96000}).get();
    return *document;
}

void processTheNinthPosition(benchmark::State& state)
{
    project();
    // The last of nine rooms goes with index 8.
    const auto measurement = test::record(test::makeRoom(channels, positions).back(), {.sweepSeconds = 5});
    for ([[maybe_unused]] auto round : state)
        if (!test::process(measurement, positions - 1))
            state.SkipWithError("The position failed");
}

void designForThreeRates(benchmark::State& state)
{
    auto& document = project();
    for ([[maybe_unused]] auto round : state)
    {
        // Clears the mark that the previous round's design may have left.
        setFiltersValid(document, false);
        if (!test::optimize())
            state.SkipWithError("The design failed");
    }
}

} // namespace

BENCHMARK(processTheNinthPosition)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK(designForThreeRates)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
