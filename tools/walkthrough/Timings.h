#pragma once

#include <juce_core/juce_core.h>

#include <chrono>

namespace walkthrough
{

class Stopwatch
{
public:
    void restart() { start = Clock::now(); }
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

/** How long the user has waited, in seconds. */
struct Timings
{
    /** As JSON, together with the most memory that this process has held so far. */
    void write(const juce::File& file) const;

    double slowestPosition = 0; ///< From the end of a recording until the next one can be started.
    double optimize = 0;
    double exportFilters = 0;
    double save = 0;
    double load = 0;
};

} // namespace walkthrough
