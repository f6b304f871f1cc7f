/*
 * Computes impulse responses directly from filter coefficients. The FIR with parallel sections is
 * run sample by sample, while the dual-rate form is assembled from convolutions at the full rate.
 */
#include "FilterResponses.h"

#include "filter_sets/dual_rate/FftConvolve.h"
#include "filter_sets/dual_rate/Kernels.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace virtual_device
{
namespace
{

using namespace kavri::topology;

/** A filter that runs at a fraction of the rate, as the full rate sees it. */
Samples spread(std::span<const float> taps, std::size_t ratio)
{
    // With a ratio of 4, the taps a, b become a, 0, 0, 0, b, 0, 0, 0.
    Samples spreadOut(taps.size() * ratio);
    for (std::size_t i = 0; i < taps.size(); ++i)
        spreadOut[i * ratio] = taps[i];
    return spreadOut;
}

Samples rateChangeLowPass(int cascades)
{
    constexpr std::size_t stageRatio = 4;
    // The second stage runs at a quarter of the rate, so 75 taps delay by 37 + 4 * 37 = 185
    // samples.
    if (hasTwoStages(cascades))
        return fftConvolve(decimationLowPass75, spread(decimationLowPass75, stageRatio));
    return {decimationLowPass299.begin(), decimationLowPass299.end()};
}

} // namespace

Samples fiirResponse(std::span<const float> taps, std::span<const Section> sections, int sampleRate)
{
    const juce::ScopedNoDenormals noDenormals;
    Samples response(taps.begin(), taps.end());
    response.resize(std::max<std::size_t>(sampleRate, taps.size()));

    for (const auto& [a1, a2, b0, b1, b2] : sections)
    {
        // The pulse enters each section just after the last tap, at index 1000 for 1000 taps. The
        // section then yields b0, b1 - a1 * b0 and so on.
        double input = 1, first = 0, second = 0;
        for (float& sample : std::span(response).subspan(taps.size()))
        {
            const double output = b0 * input + first;
            first = b1 * input - a1 * output + second;
            second = b2 * input - a2 * output;
            sample += static_cast<float>(output);
            input = 0;
        }
    }
    return response;
}

Samples dualRateResponse(std::span<const float> highRate, std::size_t highRateDelay, std::span<const float> lowRate,
                         int cascades)
{
    const auto lowPass = rateChangeLowPass(cascades);
    // The low-pass counts twice, once for each direction of the rate change.
    auto response = fftConvolve(fftConvolve(lowPass, lowPass), spread(lowRate, rateRatio));

    response.resize(std::max(response.size(), highRateDelay + highRate.size()));
    for (std::size_t i = 0; i < highRate.size(); ++i)
        response[highRateDelay + i] += highRate[i];
    return response;
}

} // namespace virtual_device
