#pragma once

#include <vector>

namespace kavri::topology
{

/** The amplitude along a sweep: constant outside the two points, and a straight line in time between them. */
struct SweepEnvelope
{
    struct Breakpoint
    {
        double frequencyHz = 0;
        double gain = 0;
    };

    Breakpoint low, high;
};

/** An exponential sine sweep from 10 Hz that fades out over its last 300 Hz, followed by silence. */
std::vector<float> generateExpSweep(std::size_t sweepLength, std::size_t silenceLength, const SweepEnvelope& envelope,
                                    double endHz, double sampleRate);

} // namespace kavri::topology
