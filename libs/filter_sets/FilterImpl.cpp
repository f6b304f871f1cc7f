/*
 * Stores a filter's coefficient blocks by rate and phase, and takes its built-in latency from the
 * text that comes with them.
 */
#include "filter_sets/FilterImpl.h"

#include "filter_sets/KeyValuePairs.h"
#include "filter_sets/TextValues.h"

namespace
{

float latencyMsOf(const char* extra, int sampleRate)
{
    if (sampleRate <= 0)
        return 0;

    // "Delay=480" at 48000 Hz gives 480 * 1000 / 48000 = 10 ms. A missing key reads as 0.
    const auto delaySamples = kavri::leadingNumber(parseKeyValuePairs(kavri::decodeText(extra))["Delay"].toRawUTF8());
    const float latencyMs = static_cast<float>(delaySamples) * 1000 / static_cast<float>(sampleRate);
    // strtod also accepts "nan" and "inf", which must not reach the latency.
    return std::isfinite(latencyMs) ? latencyMs : 0;
}

} // namespace

FilterImpl::FilterImpl(const char* utf8Name, int channelIndex, int subwooferValue, float gain, float delay,
                       float maxGain, float crossover)
    : name(kavri::decodeText(utf8Name)),
      channel(channelIndex),
      gainDb(gain),
      delayMs(delay),
      maxGainDb(maxGain),
      subwoofer(subwooferValue),
      crossoverHz(crossover)
{
}

void FilterImpl::setBlock(const kavri::parser::FIIR::Coefficients& block)
{
    const BlockKey key{static_cast<int>(block.sampleRate), block.minimumPhase};
    blocks[key] = {{block.taps.begin(), block.taps.end()}, {block.sections.begin(), block.sections.end()}};

    // 0 means that no delay is known yet, so a block without one leaves the choice to a later
    // block.
    if (latencyMs == 0)
        latencyMs = latencyMsOf(block.extra, key.sampleRate);
}
