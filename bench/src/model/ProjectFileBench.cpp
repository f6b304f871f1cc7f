/*
 * Times saving and loading a large project through a file in a temporary folder. The project is
 * made before the loop, and for loading it is also saved there once, so neither step is timed.
 */
#include "src/model/FilledProject.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace
{

struct IgnoredProgress : kavri::IProgressCallback
{
    void progress(double) override {}
};

/** 8 channels, 9 positions and 3 rates, with curves of half a second. Noise is the slowest thing to compress. */
struct ProjectFile : benchmark::Fixture
{
    static kavri::KavriDocument::Ptr makeProject() { return test::filledProject(8, 9, 24001); }

    IgnoredProgress progress;
};

BENCHMARK_DEFINE_F(ProjectFile, save)(benchmark::State& state)
{
    // Declared first and so destroyed last, after the project and the folder that are used under
    // it.
    const juce::ScopedJuceInitialiser_GUI framework;
    const test::TemporaryFolder folder;
    const auto project = makeProject();

    for (auto _ : state)
        if (project->saveDocumentWithProgress(folder / "Room.kprj", &progress).failed())
            state.SkipWithError("The project was not saved");
}

BENCHMARK_DEFINE_F(ProjectFile, load)(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const test::TemporaryFolder folder;
    makeProject()->saveDocument(folder / "Room.kprj");

    // Each round loads into a new document, so nothing carries over from the round before. Its
    // construction and destruction count in the time.
    for (auto _ : state)
        if (kavri::KavriDocument().loadDocumentWithProgress(folder / "Room.kprj", &progress).failed())
            state.SkipWithError("The project was not loaded");
}

BENCHMARK_REGISTER_F(ProjectFile, save)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_REGISTER_F(ProjectFile, load)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
