#include "toolbox/detail/Warping.h"

#include "toolbox/detail/FlushDenormals.h"

#include <array>
#include <cmath>

namespace kavritoolbox
{
namespace
{
/** One step of Horner's scheme for each tap, the last tap first: add it, then pass everything through the all-pass.
    Several steps share one sweep over the samples, since one recursion alone leaves the processor waiting. */
template <std::size_t stageCount>
void absorbTaps(std::span<const float, stageCount> taps, double lambda, std::span<double> warped)
{
    std::array<double, stageCount> states{};
    const auto allPass = [&](std::size_t stage, double input)
    {
        const double output = lambda * input + states[stage];
        states[stage] = input - lambda * output;
        return output;
    };

    for (std::size_t stage = 0; stage < stageCount; ++stage)
        warped[0] = allPass(stage, warped[0] + taps[stageCount - 1 - stage]);

    for (double& sample : warped.subspan(1))
        for (std::size_t stage = 0; stage < stageCount; ++stage)
            sample = allPass(stage, sample);
}
} // namespace

double warpingFactor(int sampleRate)
{
    constexpr double referenceRate = 44100;
    constexpr double referenceFactor = 0.9;
    return std::cos(referenceRate / sampleRate * std::acos(referenceFactor));
}

Vector<double> warpImpulseResponse(std::span<const float> response, double lambda, std::size_t length)
{
    constexpr std::size_t stagesPerSweep = 4;
    const FlushDenormals flushDenormals;
    Vector<double> warped(length);

    auto delayed = response.subspan(1);
    for (; delayed.size() >= stagesPerSweep; delayed = delayed.first(delayed.size() - stagesPerSweep))
        absorbTaps(delayed.last<stagesPerSweep>(), lambda, warped);
    for (; !delayed.empty(); delayed = delayed.first(delayed.size() - 1))
        absorbTaps(delayed.last<1>(), lambda, warped);

    warped[0] += response[0];
    return warped;
}

std::complex<double> unwarpPole(std::complex<double> pole, double lambda)
{
    return (lambda + pole) / (1.0 + lambda * pole);
}
} // namespace kavritoolbox
