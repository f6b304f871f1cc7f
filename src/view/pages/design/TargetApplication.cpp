/*
 * Fits a target to the chart and the sample rate, then writes it to the channels of a group. The
 * target is trimmed once for the whole group, but its drawn curve is framed per channel, because
 * the two end points come from that channel's own measured spectrum. Channels whose stored target
 * already matches are passed over, so their filters stay valid.
 */
#include "TargetApplication.h"

#include "core/SettingKeys.h"
#include "core/Spline.h"
#include "model/KavriFileManager.h"
#include "model/Targets.h"
#include "model/hub/DataProxy.h"

using kavritoolbox::targetBreakPointS;
using kavritoolbox::targetParamS;

namespace
{
constexpr float leftEdgeClearanceHz = 5;
constexpr float roomForLastPointHz = 400;
constexpr float cutOffToleranceHz = 0.5f;

bool isSameCrossover(const targetParamS& a, const targetParamS& b)
{
    // Switches and orders must match exactly, cut-offs only within the tolerance: 80 and 80.4 Hz
    // count as the same, 80 and 81 Hz do not.
    return a.HPSlopeOn == b.HPSlopeOn && a.LPSlopeOn == b.LPSlopeOn && a.HPorder == b.HPorder &&
           a.LPorder == b.LPorder && std::abs(a.f_HP - b.f_HP) <= cutOffToleranceHz &&
           std::abs(a.f_LP - b.f_LP) <= cutOffToleranceHz;
}

/** The target's breakpoints between two ends that lie on the measured curve, as a chart draws it. */
std::vector<targetBreakPointS> frameByLimits(const targetParamS& target, const kavri::IDataProvider<float>& spectrum)
{
    std::vector<juce::Point<float>> measured;
    measured.reserve(spectrum.size());
    for (int index = 0; index < static_cast<int>(spectrum.size()); ++index)
        measured.push_back(spectrum.getPoint(index));

    Spline response;
    response.setPoints(measured);

    auto points = target.tgtBreakPoints;
    // The limits go outside the existing points, so the list stays in rising order if the
    // breakpoints lie between them.
    points.insert(points.begin(), {target.lowLimitHz, response.interpolate(target.lowLimitHz)});
    points.push_back({target.highLimitHz, response.interpolate(target.highLimitHz)});
    return points;
}
} // namespace

void trimBreakpoints(std::vector<targetBreakPointS>& points, float nyquistHz, float chartMinHz, float chartMaxHz)
{
    std::optional<float> droppedGain;
    // Expects points in rising frequency. One point is kept even above Nyquist, so back() stays
    // valid below. The gain remembered last is that of the lowest point dropped.
    while (points.size() > 1 && points.back().freq > nyquistHz)
    {
        droppedGain = points.back().gain;
        points.pop_back();
    }
    // With points at 10000 and 30000 Hz, Nyquist at 24000 and the chart ending at 20000, the
    // second is dropped and its gain returns at 15000 Hz.
    if (droppedGain && chartMaxHz - points.back().freq > roomForLastPointHz)
        points.push_back({(points.back().freq + chartMaxHz) / 2, *droppedGain});

    const auto isInView = [=](const auto& point) { return point.freq >= chartMinHz + leftEdgeClearanceHz; };
    // Only leading points go. For a chart from 20 Hz those below 25 Hz are erased, which may empty
    // the list.
    points.erase(points.begin(), std::ranges::find_if(points, isInView));
}

bool storeGroupTarget(std::span<const unsigned> group, targetParamS target)
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);

    const unsigned nyquistHz = document->srPlay / 2;
    trimBreakpoints(target.tgtBreakPoints, static_cast<float>(nyquistHz),
                    static_cast<float>(settings::spectrumMinHz.get()),
                    static_cast<float>(settings::spectrumMaxHz.get()));
    // Tested before the loop, so a refusal leaves every channel untouched.
    if (target.tgtBreakPoints.empty())
        return false;

    for (const unsigned channel : group)
    {
        const auto record = DataProxy::getInstance()->findChannel(channel);
        const auto stored = document->chtargets.find(channel);
        // Compares the trimmed target with the stored one, so applying the same target again does
        // not make filters stale.
        const bool isUnchanged = stored != document->chtargets.end() && isSameTarget(stored->second, target) &&
                                 isSameCrossover(stored->second, target);
        if (record == nullptr || isUnchanged)
            continue;

        target.curveBreakPoints = frameByLimits(target, *record->spectrum);
        document->setChannelTarget(channel, target);
        document->getChannelFilters(channel)->valid = false;
    }
    return true;
}
