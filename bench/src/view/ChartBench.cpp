/*
 * Times repaints of a chart window with many curves, after a breakpoint drag and after a range
 * change. Main first measures and optimises a one-channel project and announces it to DataProxy,
 * since the windows show that data. Painting goes to an image in memory.
 */
#include "fixtures/Projects.h"
#include "src/view/charts/ChartWindow.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr unsigned positions = 9;

/** Every curve of a corrected channel is switched on. */
struct BusyChart : test::ChartWindow
{
    BusyChart()
    {
        show(0);
        for (const auto role : {chart::BaseSeries::allBefore, chart::BaseSeries::allAfter, chart::BaseSeries::filter})
            editor.setSeriesState(role, chart::State::on);
        // The first paint happens here, so that its one-time costs stay out of the measured
        // rounds.
        paintFrame();
    }

    void paintFrame()
    {
        juce::Graphics g(frame);
        paintEntireComponent(g, false);
    }

    // Initialised before the constructor's body runs, so the size is the one that the base class
    // has already set.
    juce::Image frame{juce::Image::RGB, getWidth(), getHeight(), true, juce::SoftwareImageType()};
};

void repaintWhileDraggingABreakpoint(benchmark::State& state)
{
    BusyChart window;
    auto& curve = window.editor.getTargetCurve();
    const auto handle = curve.getBreakpoints()->getPoint(1).roundToInt();

    test::pressMouse({curve, handle});
    int lift = 0;
    for ([[maybe_unused]] auto round : state)
    {
        state.PauseTiming();
        // Runs through 10, 20, 30, 40 and back to 10. No two successive rounds have the same lift,
        // so every drag asks for a new position.
        lift = lift % 40 + 10;
        test::dragTo({curve, handle.translated(0, -lift)});
        state.ResumeTiming();
        window.paintFrame();
    }
    // The last lift is at least 10 pixels, so a point still on the handle means that the drags had
    // no effect and the timings are void.
    if (curve.getBreakpoints()->getPoint(1).roundToInt() == handle)
        state.SkipWithError("The breakpoint did not move");
    test::releaseMouse({curve, handle});
}

void repaintAfterAZoomStep(benchmark::State& state)
{
    BusyChart window;
    for ([[maybe_unused]] auto round : state)
    {
        window.editor.applyRange(window.editor.getRange());
        window.paintFrame();
    }
}
} // namespace

BENCHMARK(repaintWhileDraggingABreakpoint)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintAfterAZoomStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Only in an application does the framework bear with the X errors of a display without a window manager.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    const juce::ScopedJuceInitialiser_GUI framework;

    test::measuredProject(1, positions);
    if (!test::optimize())
        return EXIT_FAILURE;
    DataProxy::getInstance()->onChannelsUpdated();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
