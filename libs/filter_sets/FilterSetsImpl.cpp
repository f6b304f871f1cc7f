/*
 * Collects filters and their coefficients, and renders them into plain impulse responses on
 * demand. A reader calls begin, then addFilter for each channel, then addCoefficients, whose
 * ordinal selects a filter that is already there. The first getFullRateFIR for a rate renders all
 * channels together and caches them, and later calls for that rate only look them up.
 */
#include "filter_sets/FilterSetsImpl.h"

#include "filter_sets/Rendering.h"
#include "filter_sets/Resampler.h"
#include "filter_sets/TextValues.h"

namespace
{

constexpr const char* pulseIndexKey = "KavriPulse";
constexpr int noPulse = -1;

/** Empty for an index past the end, so that a load fails rather than silences a loudspeaker. */
std::vector<float> unitPulse(std::size_t length, std::size_t index)
{
    if (index >= length)
        return {};

    std::vector<float> pulse(length);
    pulse[index] = 1;
    return pulse;
}

} // namespace

FilterSetsImpl::FilterSetsImpl(bool keepsMinimumPhase, const char* utf8Name, const char* utf8Technology,
                               const juce::PropertySet* deviceSettings)
    : minimumPhase(keepsMinimumPhase),
      settings(deviceSettings),
      name(kavri::decodeText(utf8Name)),
      technology(kavri::decodeText(utf8Technology))
{
}

bool FilterSetsImpl::getFilter(unsigned index, tonvale_io::Filter** filter)
{
    if (index >= filters.size())
        return false;

    if (filter != nullptr)
        *filter = filters[index].get();
    return true;
}

void FilterSetsImpl::appendFilter(FilterImpl filter)
{
    filters.push_back(std::make_unique<FilterImpl>(std::move(filter)));
}

const std::vector<float>& FilterSetsImpl::getFullRateFIR(int sampleRate, unsigned index)
{
    // Callers get a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<float> none;
    if (index >= filters.size() || !isRenderableRate(sampleRate))
        return none;

    // A rate without a source is cached too, as an empty map, and is not searched for again.
    if (!responsesByRate.contains(sampleRate))
        responsesByRate.emplace(sampleRate, renderAt(sampleRate));
    // Map elements do not move when others are added, so earlier references survive the rendering
    // of another rate. A channel without a response gets an empty one here.
    return responsesByRate[sampleRate][filters[index]->getChannel()];
}

FilterSetsImpl::ResponsesByChannel FilterSetsImpl::renderAt(int sampleRate) const
{
    // With blocks at 44100 and 96000 Hz, a request for 48000 renders at 96000 and resamples down.
    const auto sourceRate = findSourceRate(filters, sampleRate);
    if (!sourceRate)
        return {};

    const int pulseIndex = settings == nullptr ? noPulse : settings->getIntValue(pulseIndexKey, noPulse);
    ResponsesByChannel responses;
    const auto store = [&](int channel, std::vector<float> response)
    {
        // The pulse has the length of the response that it replaces. At 48000 Hz that is 48000
        // samples, so index 47999 is the last that works and 48000 gives an empty response.
        if (*sourceRate != sampleRate)
            response = resampleResponse(response, *sourceRate, sampleRate);
        else if (pulseIndex >= 0)
            response = unitPulse(response.size(), pulseIndex);
        responses[channel] = std::move(response);
    };
    renderFilterBlocks(filters, {*sourceRate, minimumPhase}, store);
    return responses;
}

bool FilterSetsImpl::begin(const kavri::parser::FIIR::Header& header)
{
    name = kavri::decodeText(header.projectName);
    technology = kavri::decodeText(header.technology);
    // Ends the life of the references that getFullRateFIR has handed out.
    responsesByRate.clear();
    return true;
}

bool FilterSetsImpl::addFilter(unsigned, const kavri::parser::FIIR::Channel& channel)
{
    // Numbers in the document count from 1, so 1 becomes 0. The lower bound keeps the subtraction
    // from overflowing at the smallest int.
    const int channelIndex = std::max(channel.number, std::numeric_limits<int>::min() + 1) - 1;
    appendFilter({channel.name, channelIndex, channel.subwoofer, channel.gainDb, channel.delayMs,
                  channel.maxFilterGainDb, channel.crossoverHz});
    return true;
}

bool FilterSetsImpl::addCoefficients(unsigned ordinal, const kavri::parser::FIIR::Coefficients& block)
{
    // Blocks of the other phase are passed over without failing the read.
    if (block.minimumPhase == minimumPhase && ordinal < filters.size())
        filters[ordinal]->setBlock(block);
    return true;
}
