/*
 * Simulates a dual-rate device offline. The input goes through the high-rate FIR with its delay
 * and, in parallel, down to the low rate, through the low-rate FIR and up again; the sum is the
 * output. The block's gain and id are not used.
 */
#include "filter_sets/dual_rate/ReferenceModel.h"

#include "filter_sets/dual_rate/FftConvolve.h"
#include "filter_sets/dual_rate/Kernels.h"

#include <algorithm>

namespace kavri::topology
{
namespace
{

struct Stage
{
    std::span<const float> lowPass;
    std::size_t ratio;
};

std::vector<float> decimate(std::span<const float> signal, const Stage& stage)
{
    const auto filtered = fftConvolve(signal, stage.lowPass);
    // Rounds down, so an incomplete last group is lost: 1298 filtered samples at ratio 16 leave
    // 81.
    std::vector<float> kept(filtered.size() / stage.ratio);
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = filtered[i * stage.ratio];
    return kept;
}

std::vector<float> interpolate(std::span<const float> signal, const Stage& stage)
{
    std::vector<float> stuffed(signal.size() * stage.ratio);
    // The inserted zeros lower the mean level by the ratio, and this factor makes up for it.
    for (std::size_t i = 0; i < signal.size(); ++i)
        stuffed[i * stage.ratio] = signal[i] * static_cast<float>(stage.ratio);
    return fftConvolve(stuffed, stage.lowPass);
}

std::vector<float> lowRatePath(std::span<const float> input, std::span<const float> fir, int cascade)
{
    const auto stages = hasTwoStages(cascade) ? std::vector<Stage>(2, {decimationLowPass75, 4})
                                              : std::vector<Stage>(1, {decimationLowPass299, rateRatio});

    std::vector<float> signal(input.begin(), input.end());
    for (const auto& stage : stages)
        signal = decimate(signal, stage);
    signal = fftConvolve(signal, fir);
    // The same order works on the way up because the stages are identical.
    for (const auto& stage : stages)
        signal = interpolate(signal, stage);
    return signal;
}

} // namespace

std::vector<float> simulateDRFIR2(std::span<const float> input, const DRFIR::SFilterBlock& block, int cascade)
{
    auto high = fftConvolve(input, block.highRate);
    high.insert(high.begin(), block.highRateDelay, 0);
    const auto low = lowRatePath(input, block.lowRate, cascade);

    std::vector<float> output;
    // Drops the common delay of both paths and stops at the shorter one. If either path has no
    // more samples than that delay, the output is empty.
    for (std::size_t i = designDelay(cascade); i < std::min(high.size(), low.size()); ++i)
        output.push_back(high[i] + low[i]);
    return output;
}

} // namespace kavri::topology
