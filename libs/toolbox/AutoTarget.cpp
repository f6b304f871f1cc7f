#include "toolbox/AutoTarget.h"

#include "toolbox/SampleRates.h"
#include "toolbox/detail/SpectrumEndPoints.h"

#include <cmath>
#include <limits>
#include <ranges>

namespace kavritoolbox
{
namespace
{
using Targets = std::map<unsigned, targetParamS>;
using Spectra = std::map<unsigned, std::span<const float>>;

constexpr std::size_t minBins = 10;
constexpr float tiltDbPerOctave = -0.5f;
constexpr int rollOffOrder = 4;
constexpr float rollOffDbPerOctaveAndOrder = 6;
constexpr float rollOffDbAtCorner = -3;

/** The outer breakpoints keep these ratios to the knee of the roll-off and to the limits. */
constexpr float kneeClearance = 1.1f;
constexpr float lowLimitClearance = 1.15f;
constexpr float highLimitClearance = 0.8f;

/** The tilted line, which crosses 0 dB half-way between 20 Hz and 20 kHz. */
targetBreakPointS pointOnLine(float hz)
{
    return {hz, tiltDbPerOctave * (std::log2(hz / 20) - 0.5f * std::log2(1000.0f))};
}

/** Where the rising slope of the high-pass meets that line. */
float kneeHz(const targetParamS& target)
{
    const float slope = rollOffDbPerOctaveAndOrder * target.HPorder;
    const float lineDbAtOneHertz = pointOnLine(1).gain;
    return std::exp2((slope * std::log2(target.f_HP) + lineDbAtOneHertz - rollOffDbAtCorner) /
                     (slope - tiltDbPerOctave));
}

std::vector<targetBreakPointS> createBreakpoints(const targetParamS& target)
{
    const float pastKneeHz = kneeClearance * kneeHz(target);
    const float firstHz = pastKneeHz > target.lowLimitHz ? pastKneeHz : lowLimitClearance * target.lowLimitHz;
    const float lastHz = highLimitClearance * target.highLimitHz;
    if (firstHz >= lastHz)
        return {pointOnLine(std::sqrt(target.lowLimitHz * target.highLimitHz))};
    return {pointOnLine(firstHz), pointOnLine(std::sqrt(firstHz * lastHz)), pointOnLine(lastHz)};
}

targetParamS targetWithCorners(FrequencyRange range)
{
    targetParamS target;
    target.tilt_per_oct = tiltDbPerOctave;
    target.f_HP = range.lowHz;
    target.f_LP = range.highHz;
    target.HPorder = target.LPorder = rollOffOrder;
    return target;
}

/** The place in the octave below maxHz, the higher the better, where one or two channels are closest to 0 dB and to
    each other. A correction that ends there leaves the smallest step. */
float findQuietEnd(const Spectra& spectra, int sampleRate, float maxHz)
{
    const auto first = spectra.begin()->second, second = spectra.rbegin()->second;
    const float binsPerHertz = first.size() / (0.5f * sampleRate);
    const auto begin = static_cast<std::size_t>(0.5f * maxHz * binsPerHertz);
    const auto end = std::min({static_cast<std::size_t>(maxHz * binsPerHertz), first.size(), second.size()});

    std::size_t best = begin;
    float lowestCost = std::numeric_limits<float>::infinity();
    for (std::size_t bin = begin; bin < end; ++bin)
    {
        const float step = std::abs(first[bin]) + std::abs(second[bin]) + std::abs(first[bin] - second[bin]);
        const float cost = (2 - static_cast<float>(bin - begin) / (end - begin)) * step;
        if (cost < lowestCost)
        {
            lowestCost = cost;
            best = bin;
        }
    }
    return 0.5f * maxHz + (best - begin) / binsPerHertz;
}

ERR_CODE findCorners(Targets& targets, const Spectra& spectra, int sampleRate, FrequencyRange& common)
try
{
    for (const auto& [channel, levelsDb] : spectra)
    {
        if (levelsDb.size() < minBins)
            return FINDSPECTRUMENDPOINTS_INVALID_INDATA;

        const FrequencyRange range = findSpectrumEndPoints(levelsDb, sampleRate);
        targets[channel] = targetWithCorners(range);
        common = {std::min(common.lowHz, range.lowHz), std::max(common.highHz, range.highHz)};
    }
    return OK;
}
catch (const std::bad_alloc&)
{
    return FINDSPECTRUMENDPOINTS_MEM_ALLOC_ERR;
}

ERR_CODE drawCurves(Targets& targets, FrequencyRange limits)
try
{
    for (targetParamS& target : std::views::values(targets))
    {
        if (target.HPorder < 1 || target.f_HP < 0)
            return CREATEBREAKPOINTS_INVALID_INDATA;

        target.lowLimitHz = limits.lowHz;
        target.highLimitHz = limits.highHz;
        target.tgtBreakPoints = createBreakpoints(target);
    }
    return OK;
}
catch (const std::bad_alloc&)
{
    return CREATEBREAKPOINTS_MEM_ALLOC_ERR;
}

ERR_CODE fillTargets(Targets& targets, const Spectra& spectra, int sampleRate, float maxFrequency)
{
    if (spectra.empty() || targets.size() != spectra.size() || !isSupportedSampleRate(sampleRate))
        return CREATEAUTOTARGET_INVALID_INPUT;

    FrequencyRange common{.lowHz = 19000, .highHz = 1};
    if (const ERR_CODE error = findCorners(targets, spectra, sampleRate, common))
        return error;

    if (maxFrequency > 0 && maxFrequency < common.highHz && spectra.size() <= 2)
        common.highHz = findQuietEnd(spectra, sampleRate, maxFrequency);
    if (common.lowHz >= common.highHz)
        return CREATEAUTOTARGET_FAILED_TO_FIND_COMMON_LIMITS;

    return drawCurves(targets, common);
}
} // namespace

ERR_CODE createAutoTarget(Targets& targets, const Spectra& spectra, int sampleRate, float maxFrequency)
{
    const ERR_CODE result = fillTargets(targets, spectra, sampleRate, maxFrequency);
    if (result != OK)
        targets.clear();
    return result;
}
} // namespace kavritoolbox
