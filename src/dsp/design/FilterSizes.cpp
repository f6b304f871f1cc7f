#include "FilterSizes.h"

#include "core/SettingKeys.h"

namespace
{

constexpr double shortestCorrectionMs = 1;
constexpr double longestCorrectionMs = 1000;
constexpr float longestTrimMs = 1000;

/** The share of the safety margin that a built-in delay may use up before the correction has to make room. */
constexpr double spareShareOfMargin = 0.5;

} // namespace

std::optional<FiirSize> fiirSizeAt(const kavri::KavriDocument& document, unsigned sampleRate)
{
    // A device that sub-samples lists its sizes under the multiple of the rate at which it plays.
    for (unsigned multiple = 1; multiple <= 8; ++multiple)
    {
        const auto value = [&](const char* key)
        { return document.getTopologyValue(kavri::topology_names::fiir, multiple * sampleRate, key, 0); };

        if (const int taps = value(kavri::topology_keys::firTaps); taps > 0)
            return FiirSize{taps, value(kavri::topology_keys::iirSections)};
    }
    return std::nullopt;
}

float timeCorrectionLengthMs(const kavri::KavriDocument& document)
{
    const juce::ScopedLock locked(document.lock);

    // The sections cannot imitate the main peak, so a delay must not push it out of the FIR part.
    const double safetyMs = settings::timeCorrSafetyMarginMs.get();
    double marginMs = safetyMs;
    for (unsigned channel = 0; channel < document.channels; ++channel)
        marginMs = std::max(marginMs, BuiltInTrim(document, channel).delayMs + (1 - spareShareOfMargin) * safetyMs);

    double lengthMs = longestCorrectionMs;
    for (const unsigned rate : document.getProcessingSampleRates())
        if (const auto size = fiirSizeAt(document, rate))
            lengthMs = std::min(lengthMs, 1000.0 * size->taps / rate - marginMs);
    return static_cast<float>(std::max(lengthMs, shortestCorrectionMs));
}

BuiltInTrim::BuiltInTrim(const kavri::KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    if (const auto data = document.findChannelData(channel); data != nullptr && document.gainDelayInFilter)
    {
        gainDb = data->gainOverride_dB;
        delayMs = data->delayOverride_ms > 0 ? std::min(data->delayOverride_ms, longestTrimMs) : 0.0f;
    }
}

std::ptrdiff_t BuiltInTrim::delaySamples(unsigned sampleRate) const
{
    return static_cast<std::ptrdiff_t>(static_cast<float>(sampleRate) * delayMs / 1000);
}
