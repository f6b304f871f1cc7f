/*
 * Builds the blob for a set of channels: it checks the request, finds one attenuation for all,
 * splits each FIR into a high-rate and a low-rate part, and packs the resulting blocks. The blocks
 * only point into the splits, which must therefore live until packing is done. The two topologies
 * share this path and differ in their block type and in the virtual fillBlock. Dumps are a side
 * product and do not affect the result.
 */
#include "filter_sets/dual_rate/DRFIRHandler.h"

#include "core/LogFacade.h"
#include "filter_sets/dual_rate/Blob.h"
#include "filter_sets/dual_rate/DesignDump.h"
#include "filter_sets/topology/DumpFiles.h"
#include "filter_sets/topology/Failures.h"
#include "filter_sets/topology/Parameters.h"

namespace kavri::topology
{
namespace
{

constexpr const char* blobFolderKey = "BlobPath";
constexpr const char* maxAttenuationKey = "MaxFilterAttenuation";
constexpr int defaultLatencySamples = 256;
// Goes to both the split and the design dump, which must agree on the cascade because it sets the
// filters and the delay.
constexpr int singleStage = 1;

void logBuild(IFIRSource& source, unsigned sampleRate, int taps)
{
    juce::StringArray channels;
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
        channels.add(juce::String(source.getChannelNumber(index)));

    source.log(log::info, "DRFIR: SR = " + juce::String(sampleRate) + ", Channels = " + juce::String(channels.size()) +
                              " (" + channels.joinIntoString(",") + "), FIR length = " + juce::String(taps));
}

// Runs before any design work, so that the later steps can rely on filters that are finite and not
// empty, and on finite gains.
juce::Result checkFilters(IFIRSource& source)
{
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
    {
        const auto& fir = source.getFullRateFIR(index, 0);
        if (fir.empty())
            return missingFilter(source, index);
        if (!allFinite(fir) || !std::isfinite(source.getMaxGain(index)))
            return notFinite();
    }
    return juce::Result::ok();
}

float findAttenuationDb(const IFIRSource& source, const juce::PropertySet& settings)
{
    double largestBoostDb = 0;
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
        largestBoostDb = std::max(largestBoostDb, source.getMaxGain(index));
    return static_cast<float>(std::min(largestBoostDb, settings.getDoubleValue(maxAttenuationKey, largestBoostDb)));
}

DualRateSplit designChannel(std::span<const float> fir, int taps, float attenuationDb)
{
    auto split = splitDualRateFIR(fir, taps, taps, singleStage);
    // 6 dB gives a factor of about 0.501. A negative attenuation, which a negative setting can
    // cause, leaves the taps as they are.
    const float gain = std::pow(10.0f, -std::max(attenuationDb, 0.0f) / 20);
    for (auto* path : {&split.highRate, &split.lowRate})
        for (float& tap : *path)
            tap *= gain;
    return split;
}

// The output is replaced only after the blob is complete. Clipping is no failure: the values are
// saturated and their number is logged as a warning.
template <typename Block>
juce::Result pack(IFIRSource& source, unsigned sampleRate, std::span<const Block> blocks, juce::MemoryBlock& out)
try
{
    Blob blob;
    if (auto result = writeBlob(sampleRate, blocks, blob); result.failed())
        return result;

    if (blob.clippedValues > 0)
        source.log(log::warning, "Total no of clipped coefficients: " + juce::String(blob.clippedValues));
    out = std::move(blob.bytes);
    return juce::Result::ok();
}
catch (const std::bad_alloc&)
{
    source.log(log::error, "DRFIR: Failed to create BLOB");
    return juce::Result::fail("Out of memory");
}

void dumpBlob(const juce::MemoryBlock& blob, const juce::String& folder, unsigned sampleRate, unsigned taps)
{
    const auto name = juce::String::formatted("blob_%u_%u.bin", sampleRate, taps);
    writeDump({blob.begin(), blob.getSize()}, resolveFolder(folder).getChildFile(name));
}

} // namespace

template <typename Block>
juce::Result DRFIRHandler<Block>::build(IFIRSource& source, const juce::StringPairArray& parameters,
                                        unsigned sampleRate, juce::MemoryBlock& out, const juce::PropertySet& settings)
{
    const auto taps = findParameter(parameters, firTapsKey);
    if (!taps)
    {
        source.log(log::error, "DRFIR: Required parameter NbrOfFIRTaps not found");
        return missingParameter();
    }
    logBuild(source, sampleRate, *taps);

    const std::uint64_t channels = source.getNumChannels();
    // Each path may take up to the full tap count, hence the factor 2. The test for less than 1
    // comes first, since a negative count would turn into a huge unsigned one.
    if (*taps < 1 || !fitsInBlob<Block>(channels, 2 * channels * *taps))
        return unsupportedSize();
    if (auto result = checkFilters(source); result.failed())
        return result;

    const auto dumpFolder = settings.getValue(blobFolderKey);
    const float attenuationDb = findAttenuationDb(source, settings);
    // Sized once, before the blocks take their views of the taps.
    std::vector<DualRateSplit> splits(channels);
    std::vector<Block> blocks(channels);
    for (unsigned index = 0; index < channels; ++index)
    {
        const auto& fir = source.getFullRateFIR(index, 0);
        splits[index] = designChannel(fir, *taps, attenuationDb);
        // A virtual call, so "DRFIR2" sets its own ids here. It passes the source's channel
        // number, which need not equal the index.
        fillBlock(blocks[index], splits[index], source.getChannelNumber(index), attenuationDb);
        // Gets the FIR before attenuation, whereas the block's taps are already attenuated. It
        // runs before packing, so these files can exist even when the build then fails.
        dumpDRFIR2Design(dumpFolder, source.getName(index), sampleRate, fir, blocks[index], singleStage);
    }

    auto result = pack<Block>(source, sampleRate, blocks, out);
    if (result.wasOk() && dumpFolder.isNotEmpty())
        dumpBlob(out, dumpFolder, sampleRate, *taps);
    return result;
}

template <typename Block>
float DRFIRHandler<Block>::getLatency(const juce::StringPairArray& parameters, unsigned sampleRate) const
{
    // Without the parameter, 256 samples at 48 kHz come to about 5.33 ms. The build does not read
    // this parameter.
    return samplesToMs(findParameter(parameters, latencyKey).value_or(defaultLatencySamples), sampleRate);
}

template <typename Block>
void DRFIRHandler<Block>::fillBlock(Block& block, const DualRateSplit& split, unsigned channel,
                                    float attenuationDb) const
{
    // Spaces the ids of neighbouring channels: channel 3 gets block id 27.
    constexpr unsigned idsPerChannel = 9;
    block.lowRate = split.lowRate;
    block.highRate = split.highRate;
    block.highRateDelay = split.windowStart;
    block.blockId = channel * idsPerChannel;
    block.gainDb = -attenuationDb;
}

// The header declares these two as extern templates, so a further block type needs a line in both
// places and its own instantiations of the blob functions.
template class DRFIRHandler<DRFIR::SFilterBlock>;
template class DRFIRHandler<DRFIR2::SFilterBlock>;

} // namespace kavri::topology
