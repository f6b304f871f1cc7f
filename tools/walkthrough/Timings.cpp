/*
 * Writes the measured waits and the peak memory as one flat JSON object. The memory is read during
 * the write, so work done afterwards does not count.
 */
#include "Timings.h"

#include <sys/resource.h>

namespace walkthrough
{
namespace
{

// Linux reports ru_maxrss in kilobytes, so 524288 becomes 512. The zeroed struct yields 0 if the
// call fails.
double peakResidentMb()
{
    constexpr double kbPerMb = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kbPerMb;
}

} // namespace

void Timings::write(const juce::File& file) const
{
    const std::pair<juce::String, double> figures[]{{"process_position_s", slowestPosition},
                                                    {"optimize_s", optimize},
                                                    {"export_s", exportFilters},
                                                    {"save_s", save},
                                                    {"load_s", load},
                                                    {"peak_rss_mb", peakResidentMb()}};
    juce::StringArray lines;
    // Two decimals are kept, so 1.5 is written as 1.50; joining the lines later leaves no trailing
    // comma.
    for (const auto& [name, value] : figures)
        lines.add("  " + name.quoted() + ": " + juce::String(value, 2));

    if (!file.replaceWithText("{\n" + lines.joinIntoString(",\n") + "\n}\n", false, false, "\n"))
        throw std::runtime_error("Cannot write " + file.getFullPathName().toStdString());
}

} // namespace walkthrough
