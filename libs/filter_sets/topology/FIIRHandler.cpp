#include "filter_sets/topology/FIIRHandler.h"

#include "filter_sets/conversion/ParallelConversion.h"
#include "filter_sets/topology/DumpFiles.h"
#include "filter_sets/topology/Failures.h"
#include "filter_sets/topology/FloatLoad.h"
#include "filter_sets/topology/IFIIRSource.h"
#include "filter_sets/topology/Parameters.h"

namespace kavri::topology
{
namespace
{

constexpr const char* dumpFolderKey = "DumpPath";
constexpr std::int64_t valuesPerSection = 4;

/** The sections take over where the taps end, so zeros between the two would move the tail of the response. */
bool fitsDevice(const FIIRBlock& block, int taps, int sections)
{
    const bool tapsFit = block.sections.empty() ? std::ssize(block.taps) <= taps : std::ssize(block.taps) == taps;
    return tapsFit && std::ssize(block.sections) <= sections;
}

juce::Result mismatch(const FIIRBlock& block, int taps, int sections)
{
    juce::String text;
    text << "FIIR taps/sections mismatch: FIIR(" << block.taps.size() << "/" << block.sections.size()
         << ") vs. Device (" << taps << "/" << sections << ")";
    return juce::Result::fail(text);
}

juce::Result copyBlocks(const IFIIRSource& source, int taps, int sections, std::vector<FIIRBlock>& blocks)
{
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
    {
        const auto& block = blocks.emplace_back(source.getFIIR(index, 0));
        if (block.empty())
            return missingFilter(source, index);
        if (!fitsDevice(block, taps, sections))
            return mismatch(block, taps, sections);
    }
    return juce::Result::ok();
}

void writeRecord(const FIIRBlock& block, int taps, std::span<float> record)
{
    std::ranges::copy(block.taps, record.begin());

    auto position = record.begin() + taps;
    for (const auto& section : block.sections)
        position = std::ranges::copy(std::array{section.a1, section.a2, section.b0, section.b1}, position).out;
}

void dumpFullRateFirs(IFIRSource& source, unsigned sampleRate, const juce::String& folder)
{
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
    {
        const auto name = source.getName(index);
        writeVectorText(source.getFullRateFIR(index, static_cast<int>(sampleRate)),
                        makeDumpFile(name, {sampleRate, name, resolveFolder(folder)}));
    }
}

} // namespace

juce::Result FIIRHandler::build(IFIRSource& source, const juce::StringPairArray& parameters, unsigned sampleRate,
                                juce::MemoryBlock& out, const juce::PropertySet& settings)
{
    const auto taps = findParameter(parameters, firTapsKey);
    const auto sections = findParameter(parameters, iirSectionsKey);
    if (!taps || !sections)
        return juce::Result::fail("Required topology parameters not found");

    std::vector<FIIRBlock> blocks;
    const auto* readyMade = dynamic_cast<const IFIIRSource*>(&source);
    auto result = readyMade != nullptr ? copyBlocks(*readyMade, *taps, *sections, blocks)
                                       : convertInParallel(source, *taps, *sections, sampleRate, progress, blocks);
    if (result.failed())
        return result;

    const std::int64_t recordLength = *taps + valuesPerSection * *sections;
    if (!FloatLoad::canHold(source.getNumChannels(), recordLength))
        return unsupportedSize();

    if (const auto folder = settings.getValue(dumpFolderKey); folder.isNotEmpty())
        dumpFullRateFirs(source, sampleRate, folder);

    FloatLoad load(source.getNumChannels(), recordLength);
    for (unsigned index = 0; index < blocks.size(); ++index)
        writeRecord(blocks[index], *taps, load.record(index));
    return load.writeTo(out);
}

float FIIRHandler::getLatency(const juce::StringPairArray&, unsigned sampleRate) const
{
    return samplesToMs(0, sampleRate);
}

} // namespace kavri::topology
